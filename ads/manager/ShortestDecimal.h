#pragma once
#include <string>

namespace pw {

// The shortest decimal text that reads back as the same float: 20, 0.5, 19.983334.
std::string shortestDecimal(float value);
// The same text found with printf and strtof alone, for C++ libraries without a floating-point
// to_chars.
std::string shortestDecimalBySearch(float value);

}  // namespace pw
