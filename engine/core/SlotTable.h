#pragma once
#include <cstdint>
#include <vector>

namespace pw {

// Identifies one entry of a slot table: a stale id is rejected once its slot has been reused,
// because the slot's generation has moved on.
struct SlotId {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;

    bool valid() const { return index != UINT32_MAX; }
    bool operator==(const SlotId&) const = default;
};

template <class T>
class SlotTable {
  public:
    SlotId add(T* item) {
        std::uint32_t index;
        if (free_.empty()) {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
        } else {
            index = free_.back();
            free_.pop_back();
        }
        slots_[index].item = item;
        return {index, slots_[index].generation};
    }

    void remove(SlotId id) {
        if (!get(id)) return;
        Slot& slot = slots_[id.index];
        slot.item = nullptr;
        ++slot.generation;
        free_.push_back(id.index);
    }

    // Slots made so far, in use or free.
    std::size_t size() const { return slots_.size(); }
    // Room for this many slots.
    void reserve(std::size_t slots) {
        slots_.reserve(slots);
        free_.reserve(slots);
    }

    T* get(SlotId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.item : nullptr;
    }

  private:
    struct Slot {
        T* item = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace pw
