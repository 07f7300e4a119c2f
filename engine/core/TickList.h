#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/SlotTable.h"

namespace pw {

class Component;

// A component's place in run order: lower orders first, equal orders in creation order.
struct RunPlace {
    int order = 0;
    std::uint64_t sequence = 0;
    SlotId id;

    static RunPlace of(const Component& component);
    bool operator<(const RunPlace& other) const {
        return order != other.order ? order < other.order : sequence < other.sequence;
    }
};

// The components that have work in one phase of the frame, in run order. A walk visits the
// members present when it began: members that leave during a walk are skipped, members that
// join take part from the next walk.
class TickList {
  public:
    // `member` is the component's flag that says it is in this list.
    explicit TickList(bool Component::*member) : member_(member) {}
    TickList(const TickList&) = delete;
    TickList& operator=(const TickList&) = delete;

    void add(Component& component);
    void remove(Component& component);
    // Room for this many members.
    void reserve(std::size_t members) {
        entries_.reserve(members);
        joining_.reserve(members);
    }

    template <class Visit>
    void walk(const SlotTable<Component>& slots, Visit&& visit) {
        WalkScope scope(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Component* c = slots.get(entries_[i].id)) visit(*c);
        }
    }

  private:
    struct WalkScope {
        explicit WalkScope(TickList& list) : list(list) { ++list.walking_; }
        ~WalkScope() { list.endWalk(); }
        TickList& list;
    };
    void insert(const RunPlace& entry);
    // After the outermost walk: closes the holes left by members that went and lets in the ones
    // that joined.
    void endWalk();

    bool Component::*member_;
    std::vector<RunPlace> entries_;
    std::vector<RunPlace> joining_;
    std::size_t holes_ = 0;
    int walking_ = 0;
};

}  // namespace pw
