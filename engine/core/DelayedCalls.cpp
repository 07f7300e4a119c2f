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

std::vector<DelayedCalls::Due> DelayedCalls::takeDue(const Time& time) {
    std::vector<Entry> due;
    auto isDue = [&](const Entry& e) {
        return e.frame < time.frameCount() && e.due <= time.gameTime() + 1e-9;
    };
    for (const Entry& e : entries_) {
        if (isDue(e)) due.push_back(e);
    }
    std::erase_if(entries_, isDue);
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    std::vector<Due> out;
    for (const Entry& e : due) {
        out.push_back({e.owner, e.method});
        if (e.interval > 0.0) {
            entries_.push_back({e.owner, e.method, e.due + e.interval, e.interval,
                                time.frameCount(), ++sequence_});
        }
    }
    return out;
}

}  // namespace pw
