/*
 * Keeps pending calls in an unsorted list, from which takeDue splits off and sorts the due ones.
 * It reports them by owner and method name, and running them is left to the caller.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace pw {

void DelayedCalls::add(SlotId owner, const std::string& method, double due, double interval,
                       std::uint64_t frame) {
    entries_.push_back({owner, method, due, interval, frame, ++sequence_});
}

void DelayedCalls::cancel(SlotId owner, const std::string& method) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner && e.method == method; });
}

void DelayedCalls::cancelAll(SlotId owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner; });
}

bool DelayedCalls::pending(SlotId owner, const std::string& method) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.owner == owner && e.method == method; });
}

void DelayedCalls::takeDue(const Time& time, std::vector<Due>& out) {
    out.clear();
    due_.clear();
    auto isDue = [&](const Entry& e) {
        // The frame test keeps a call from running in the frame that made it, and the 1e-9 absorbs
        // rounding in summed times.
        return e.frame < time.frameCount() && e.due <= time.gameTime() + 1e-9;
    };
    for (const Entry& e : entries_) {
        if (isDue(e)) due_.push_back(e);
    }
    if (due_.empty()) return;
    std::erase_if(entries_, isDue);
    std::sort(due_.begin(), due_.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (const Entry& e : due_) {
        out.push_back({e.owner, e.method});
        if (e.interval > 0.0) {
            // Counted from the due time, so lateness does not add up: due at 2.0 with interval 0.5
            // and taken at 2.1, it is next due at 2.5. Stamped with this frame, it runs at most
            // once a frame.
            entries_.push_back({e.owner, e.method, e.due + e.interval, e.interval,
                                time.frameCount(), ++sequence_});
        }
    }
}

void DelayedCalls::reserve(std::size_t calls) {
    entries_.reserve(calls);
    due_.reserve(calls);
}

}  // namespace pw
