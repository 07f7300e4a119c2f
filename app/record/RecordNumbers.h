#pragma once
#include <cstring>
#include <string>

namespace pw {

// Numbers as a recording writes them. A float takes the fewest digits that a script's reading
// (a double, then narrowed to a float) turns back into the very same float, -0 included; a
// value that is no finite number is written as 0. A whole number is its digits.
void appendFloat(std::string& out, float value);
void appendWhole(std::string& out, long value);

// Bit for bit: -0 and 0 differ in a recording, and a NaN is the same as itself.
inline bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace pw
