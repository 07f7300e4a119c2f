/*
 * Hands out the lowest free positive number from a cursor upwards; numbers reserved or already
 * issued are skipped.
 */
#include "ads/model/IdentityHashes.h"

#include <limits>

namespace pw {

void IdentityHashes::reserve(int number) {
    if (number > 0) used_.insert(number);
}

int IdentityHashes::issue() {
    while (used_.count(next_)) {
        // Past the largest int the search goes on from 1, so the result stays positive.
        next_ = next_ == std::numeric_limits<int>::max() ? 1 : next_ + 1;
    }
    used_.insert(next_);
    return next_;
}

}  // namespace pw
