#pragma once
#include <cstdint>

namespace pw {

// Seeded random numbers with the same sequence on every platform (no library distributions).
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint32_t next();
    // A float in [0, 1).
    float value();
    // A float in [min, max].
    float range(float min, float max);
    // An integer in [min, max); min when the range is empty.
    int range(int min, int max);

  private:
    std::uint64_t state_ = 0;
};

}  // namespace pw
