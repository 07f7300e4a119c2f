/*
 * Keeps components sorted by order, then sequence. During a walk entries_ keeps its length and
 * positions: add queues the newcomer in joining_, and remove blanks the id so that walk's slot
 * lookup gives null. Both are settled in endWalk when the outermost walk ends.
 */
#include "engine/core/TickList.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace pw {

RunPlace RunPlace::of(const Component& c) {
    return {c.orderKey_, c.sequence_, c.slot_};
}

void TickList::add(Component& c) {
    if (c.*member_) return;
    c.*member_ = true;
    if (walking_) {
        joining_.push_back(RunPlace::of(c));
    } else {
        insert(RunPlace::of(c));
    }
}

void TickList::insert(const RunPlace& entry) {
    auto pos = std::lower_bound(entries_.begin(), entries_.end(), entry);
    if (pos != entries_.end() && pos->sequence == entry.sequence) return;
    entries_.insert(pos, entry);
}

void TickList::remove(Component& c) {
    if (!(c.*member_)) return;
    c.*member_ = false;
    const RunPlace entry = RunPlace::of(c);
    auto pos = std::lower_bound(entries_.begin(), entries_.end(), entry);
    // A member removed, added again and removed within one walk meets its own hole here, so it is
    // taken out of joining_ instead.
    if (pos != entries_.end() && pos->sequence == entry.sequence && pos->id.valid()) {
        if (walking_) {
            pos->id = {};
            ++holes_;
        } else {
            entries_.erase(pos);
        }
        return;
    }
    std::erase_if(joining_, [&](const RunPlace& e) { return e.sequence == entry.sequence; });
}

void TickList::endWalk() {
    if (--walking_ > 0) return;
    // Holes go first, since insert would take a rejoining member's hole for a duplicate and drop
    // the member.
    if (holes_ > 0) {
        std::erase_if(entries_, [](const RunPlace& e) { return !e.id.valid(); });
        holes_ = 0;
    }
    for (const RunPlace& e : joining_) insert(e);
    joining_.clear();
}

}  // namespace pw
