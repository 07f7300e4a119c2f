#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace pw::test {
namespace {

// The first listener removes itself and the third, then raises the signal again from within;
// the removals show from that inner raise on, while the outer raise still reaches all three.
TEST(Signals, RemovalsDuringARaiseShowFromTheNextRaise) {
    Signal<int> signal;
    std::vector<std::string> seen;
    Signal<int>::Token first = 0, third = 0;
    first = signal.subscribe([&](int depth) {
        seen.push_back("first " + std::to_string(depth));
        if (depth > 0) return;
        signal.unsubscribe(first);
        signal.unsubscribe(third);
        signal.raise(1);
    });
    signal.subscribe([&](int depth) { seen.push_back("second " + std::to_string(depth)); });
    third = signal.subscribe([&](int depth) { seen.push_back("third " + std::to_string(depth)); });
    signal.raise(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 0", "second 1", "second 0", "third 0"}));
    EXPECT_EQ(signal.size(), 1u);
    seen.clear();
    signal.raise(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"second 0"}));
}

}  // namespace
}  // namespace pw::test
