#include "engine/physics/TriggerTracker.h"

#include <algorithm>

namespace pw {

std::vector<Overlap> TriggerTracker::update(std::vector<Overlap> overlaps) {
    auto key = [](const Overlap& o) { return std::pair(o.idA, o.idB); };
    std::sort(overlaps.begin(), overlaps.end(),
              [&](const Overlap& x, const Overlap& y) { return key(x) < key(y); });
    overlaps.erase(
        std::unique(overlaps.begin(), overlaps.end(),
                    [&](const Overlap& x, const Overlap& y) { return key(x) == key(y); }),
        overlaps.end());
    std::vector<std::pair<std::uint64_t, std::uint64_t>> now;
    now.reserve(overlaps.size());
    std::vector<Overlap> began;
    for (Overlap& o : overlaps) {
        now.push_back(key(o));
        if (!std::binary_search(current_.begin(), current_.end(), key(o)))
            began.push_back(std::move(o));
    }
    current_ = std::move(now);
    return began;
}

}  // namespace pw
