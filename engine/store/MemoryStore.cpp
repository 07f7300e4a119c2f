/*
 * Keeps settings in an ordered map whose transparent comparison lets find and contains take a
 * string_view without building a string.
 */
#include "engine/store/MemoryStore.h"

namespace pw {

int MemoryStore::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool MemoryStore::hasKey(std::string_view key) const {
    return values_.contains(key);
}

std::map<std::string, int> MemoryStore::all() const {
    return {values_.begin(), values_.end()};
}

void MemoryStore::doSet(std::string_view key, int value) {
    // Replaces the value of an existing key, which emplace would leave as it was.
    values_.insert_or_assign(std::string(key), value);
}

}  // namespace pw
