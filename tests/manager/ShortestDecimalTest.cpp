#include <gtest/gtest.h>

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
    }
}

}  // namespace
}  // namespace pw
