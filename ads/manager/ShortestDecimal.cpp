#include "ads/manager/ShortestDecimal.h"

#include <array>
#include <charconv>

namespace pw {

std::string shortestDecimal(float value) {
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace pw
