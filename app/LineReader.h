#pragma once
#include <cstddef>
#include <istream>
#include <string>

namespace pw {

// Reads one line without its end; false at the end of the input. A line longer than `most`
// bytes stops at that length with tooLong set, so that no input holds more than that in memory.
bool readLineOfAtMost(std::istream& in, std::string& line, std::size_t most, bool& tooLong);

}  // namespace pw
