/*
 * Checks the settings store's basic contract on the in-memory store: defaults for unset keys, the
 * last write winning, and a write observer. The observer records key and value pairs in a vector,
 * which is then compared with the writes made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/MemoryStore.h"

namespace pw {
namespace {

using Values = std::map<std::string, int>;
using Write = std::pair<std::string, int>;
using ::testing::ElementsAre;

TEST(MemoryStore, ReadsDefaultsUntilSetAndKeepsTheLastWrite) {
    MemoryStore store;
    EXPECT_EQ(store.getInt("coins", 7), 7);
    EXPECT_FALSE(store.hasKey("coins"));

    store.setInt("level", 3);
    store.setInt("coins", 10);
    store.setInt("coins", -4);

    EXPECT_EQ(store.getInt("coins", 7), -4);
    EXPECT_TRUE(store.hasKey("coins"));
    EXPECT_EQ(store.all(), (Values{{"coins", -4}, {"level", 3}}));
}

TEST(SettingsStore, ObserverSeesEachWriteAfterItIsStoredButNotThePreset) {
    MemoryStore store;
    std::vector<Write> writes;
    store.setWriteObserver([&](const std::string& key, int value) {
        // Reads back from inside the callback, so a store that notified before storing would
        // return the old value or -1.
        EXPECT_EQ(store.getInt(key, -1), value);
        writes.emplace_back(key, value);
    });

    store.preset({{"coins", 900}, {"level", 4}});
    store.setInt("coins", 950);
    // The same value again still has to reach the observer: writes are reported, not changes.
    store.setInt("coins", 950);
    store.setInt("skin", 2);

    EXPECT_THAT(writes, ElementsAre(Write{"coins", 950}, Write{"coins", 950}, Write{"skin", 2}));
    EXPECT_EQ(store.all(), (Values{{"coins", 950}, {"level", 4}, {"skin", 2}}));
}

}  // namespace
}  // namespace pw
