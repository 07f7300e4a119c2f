#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ads/manager/ShortestDecimal.h"

namespace pw {
namespace {

// A decimal d.ddd × 10^exponent, digits without the point.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

bool readsBack(const Decimal& d, float value) {
    std::string text =
        d.digits.substr(0, 1) + "." + d.digits.substr(1) + "e" + std::to_string(d.exponent);
    return std::strtof(text.c_str(), nullptr) == value;
}

// The decimal of `count` significant digits nearest to value (value > 0).
Decimal nearest(float value, int count) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, static_cast<double>(value));
    std::string text(buffer);
    std::size_t e = text.find('e');
    Decimal d;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits += text[i];
    d.exponent = std::atoi(text.c_str() + e + 1);
    return d;
}

// The same number of digits, one unit of the last digit up or down.
Decimal stepped(Decimal d, int direction) {
    int i = static_cast<int>(d.digits.size()) - 1;
    if (direction > 0) {
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.exponent;
        } else {
            ++d.digits[i];
        }
    } else {
        while (i >= 0 && d.digits[i] == '0') d.digits[i--] = '9';
        if (i >= 0) --d.digits[i];
        if (d.digits[0] == '0') {
            d.digits.erase(d.digits.begin());
            d.digits.push_back('9');
            --d.exponent;
        }
    }
    return d;
}

// The fewest significant digits that read back as value, the nearest such when several do.
Decimal shortest(float value) {
    for (int count = 1;; ++count) {
        Decimal d = nearest(value, count);
        if (readsBack(d, value)) return d;
        // When the nearest misses, the interval that reads back is narrower on its side; the
        // wider side may still hold one decimal of this length.
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%s.%se%d", d.digits.substr(0, 1).c_str(),
                      d.digits.substr(1).c_str(), d.exponent);
        Decimal other = stepped(d, std::strtod(buffer, nullptr) < value ? 1 : -1);
        if (other.digits.size() == d.digits.size() && readsBack(other, value)) return other;
    }
}

std::string trimmed(std::string digits) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits;
}

std::string scientific(const std::string& digits, int exponent) {
    std::string out = digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + buffer;
}

// Whole numbers are written exactly (as printf's %f would), the rest with the shortest digits.
std::string fixed(const std::string& digits, int exponent, float value) {
    int count = static_cast<int>(digits.size());
    if (exponent < 0) return "0." + std::string(-exponent - 1, '0') + digits;
    if (exponent >= count - 1) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
        return buffer;
    }
    return digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}

}  // namespace

std::string shortestDecimalBySearch(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0.0f) return sign + "0";
    Decimal d = shortest(std::fabs(value));
    std::string digits = trimmed(d.digits);
    std::string f = fixed(digits, d.exponent, std::fabs(value));
    std::string s = scientific(digits, d.exponent);
    return sign + (f.size() <= s.size() ? f : s);
}

}  // namespace pw
