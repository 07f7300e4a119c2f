#include "app/record/RecordNumbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ads/manager/ShortestDecimal.h"

namespace pw {
namespace {

// The shortest text into buffer (NUL-terminated); its length.
std::size_t shortestText(std::array<char, 48>& buffer, float value) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    // This C++ library (the web build's) has no floating-point to_chars; the text is short
    // enough to stay inside the string.
    std::string text = shortestDecimalBySearch(value);
    std::size_t n = std::min(text.size(), buffer.size() - 1);
    text.copy(buffer.data(), n);
#else
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, value);
    std::size_t n = static_cast<std::size_t>(result.ptr - buffer.data());
#endif
    buffer[n] = '\0';
    return n;
}

bool readsBackAs(const char* text, float value) {
    auto back = static_cast<float>(std::strtod(text, nullptr));
    return sameBits(back, value);
}

}  // namespace

void appendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) value = 0.0f;
    // "-0" would read as the whole number 0.
    if (value == 0.0f) {
        out += std::signbit(value) ? "-0.0" : "0";
        return;
    }
    std::array<char, 48> buffer{};
    std::size_t n = shortestText(buffer, value);
    // A double between two floats could narrow to the other one: then all the digits of the
    // float as a double, which narrows back exactly.
    if (!readsBackAs(buffer.data(), value)) {
        int written =
            std::snprintf(buffer.data(), buffer.size(), "%.17g", static_cast<double>(value));
        n = static_cast<std::size_t>(written);
    }
    out.append(buffer.data(), n);
}

void appendWhole(std::string& out, long value) {
    std::array<char, 24> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

}  // namespace pw
