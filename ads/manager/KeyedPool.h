#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pw {

// A map from placement key to value that keeps its entries in insertion order, so the manager's
// per-frame walks visit keys by position in the order they were first pooled.
template <class V>
class KeyedPool {
  public:
    using Entry = std::pair<std::string, V>;

    std::size_t size() const { return entries_.size(); }
    bool contains(const std::string& key) const { return index_.count(key) > 0; }
    Entry& at(std::size_t position) { return entries_[position]; }

    // The key's value, or null.
    V* find(const std::string& key) { return const_cast<V*>(std::as_const(*this).find(key)); }
    const V* find(const std::string& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // Stores a value under the key: in place when the key is pooled, else at the end.
    void set(const std::string& key, V value) {
        if (V* held = find(key)) {
            *held = std::move(value);
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }

    void erase(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        std::size_t position = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace pw
