#pragma once
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace pw {

// A draw from the standard normal distribution (Box and Muller's method), from two uniform ones.
inline float normalDraw(Random& random) {
    double u1 = 1.0 - random.value();
    double u2 = random.value();
    return static_cast<float>(std::sqrt(-2.0 * std::log(u1)) *
                              std::cos(2.0 * std::numbers::pi * u2));
}

}  // namespace pw
