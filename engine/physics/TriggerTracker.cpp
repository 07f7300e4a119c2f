/*
 * Finds the overlaps that are new since the last step by sorting the pairs, dropping repeats and
 * searching the previous step's keys.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

namespace pw {

void TriggerTracker::update(std::vector<Overlap>& overlaps, std::vector<Overlap>& began) {
    auto key = [](const Overlap& o) { return std::pair(o.idA, o.idB); };
    std::sort(overlaps.begin(), overlaps.end(),
              [&](const Overlap& x, const Overlap& y) { return key(x) < key(y); });
    overlaps.erase(
        std::unique(overlaps.begin(), overlaps.end(),
                    [&](const Overlap& x, const Overlap& y) { return key(x) == key(y); }),
        overlaps.end());
    next_.clear();
    began.clear();
    for (const Overlap& o : overlaps) {
        next_.push_back(key(o));
        if (!std::binary_search(current_.begin(), current_.end(), key(o))) began.push_back(o);
    }
    // next_ was filled in sorted order, so it meets the binary search's precondition in the next
    // update without another sort.
    current_.swap(next_);
}

}  // namespace pw
