#include "ads/manager/ShortestDecimal.h"

#include <array>
#include <charconv>

namespace pw {

std::string shortestDecimal(float value) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    // This C++ library (the web build's) has no floating-point to_chars.
    return shortestDecimalBySearch(value);
#else
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
#endif
}

}  // namespace pw
