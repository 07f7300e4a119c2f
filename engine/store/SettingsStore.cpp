/*
 * Sends both single writes and presets through doSet; only setInt goes on to the observer, and
 * only when one is set.
 */
#include "engine/store/SettingsStore.h"

#include <utility>

namespace pw {

void SettingsStore::setInt(std::string_view key, int value) {
    doSet(key, value);
    if (observer_) observer_(std::string(key), value);
}

void SettingsStore::preset(const std::map<std::string, int>& values) {
    for (const auto& [key, value] : values) doSet(key, value);
}

void SettingsStore::setWriteObserver(WriteObserver observer) {
    observer_ = std::move(observer);
}

}  // namespace pw
