#pragma once
#include <cstdint>
#include <limits>

namespace pw {

// a + b, held within int's range, so that counts read from a damaged store or an extreme asset
// value cannot overflow.
inline int clampedSum(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace pw
