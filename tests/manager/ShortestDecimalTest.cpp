#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>

#include "ads/manager/ShortestDecimal.h"

namespace pw {
namespace {

TEST(ShortestDecimal, PrintsTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{20.0f, "20"}, Case{0.5f, "0.5"}, Case{19.983334f, "19.983334"},
                          Case{1.0f / 60.0f, "0.016666668"}, Case{0.0f, "0"}}) {
        EXPECT_EQ(shortestDecimal(c.value), c.text);
        EXPECT_EQ(shortestDecimalBySearch(c.value), c.text);
    }
}

std::string toChars(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The search stands in for to_chars where the C++ library lacks it, so it must agree on every
// float: whole numbers written exactly, powers of two (uneven rounding gaps), the subnormals,
// the extremes and random bit patterns.
TEST(ShortestDecimal, SearchAgreesWithToChars) {
    std::vector<float> values = {-0.0f,       1e-45f,       3.4028235e38f,    -1.1754944e-38f,
                                 16777216.0f, 123456792.0f, 7212154486784.0f, 1e21f,
                                 0.1f,        100.0f};
    for (int e = -149; e < 128; ++e) {
        float p = std::ldexp(1.0f, e);
        values.insert(values.end(), {p, std::nextafter(p, 0.0f), std::nextafter(p, 1e30f)});
    }
    std::mt19937 bits(7);
    for (int i = 0; i < 100000; ++i) {
        std::uint32_t u = bits();
        float v;
        std::memcpy(&v, &u, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
    }
    int mismatches = 0;
    for (float v : values) {
        if (shortestDecimalBySearch(v) != toChars(v) && ++mismatches < 10) {
            ADD_FAILURE() << toChars(v) << " searched as " << shortestDecimalBySearch(v);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace pw
