/*
 * Advances one 64-bit state through next(), from which the other draws are derived, so a seed and
 * an order of calls fix all results.
 */
#include "engine/core/Random.h"

namespace pw {

void Random::reseed(std::uint64_t seed) {
    state_ = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
    next();
}

// PCG32 (XSH-RR output).
std::uint32_t Random::next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + 1442695040888963407ull;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::value() {
    return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

float Random::range(float min, float max) {
    float t = static_cast<float>(next() >> 8) * (1.0f / 16777215.0f);
    return min + (max - min) * t;
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow int; range(-2, 3) has span 5, so a draw of
    // 7 gives -2 + 2 = 0.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

}  // namespace pw
