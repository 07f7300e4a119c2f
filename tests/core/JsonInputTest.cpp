/*
 * Checks the helpers that stand between raw JSON text and typed values: parsing with a depth limit
 * and one-line errors, number conversions that return an empty result instead of narrowing
 * wrongly, and the quoting used in error texts.
 */
#include <gtest/gtest.h>

#include "engine/assets/JsonInput.h"

namespace pw::test {
namespace {

// nested(2) gives "[[]]": all openers first, then as many closers.
std::string nested(int depth, char open = '[', char close = ']') {
    return std::string(static_cast<std::size_t>(depth), open) +
           std::string(static_cast<std::size_t>(depth), close);
}

TEST(JsonInput, ParsesUpTo64NestedLevelsAndSaysWhyOtherTextIsNot) {
    std::string error;
    EXPECT_TRUE(parseJson(nested(64), error)) << error;
    // The object counts as a level too: 1 + 63 is 64 and passes, while 1 + 64 below is 65 and
    // fails.
    EXPECT_TRUE(parseJson("{\"a\":" + nested(63) + "}", error)) << error;
    struct Case {
        std::string text;
        const char* error;
    };
    // The NUL case passes its length, 3, because a string built from the bare literal would end
    // before the NUL. Byte 7 is the x, counted from one.
    for (const Case& c : {Case{nested(65), "nested deeper than 64 arrays and objects"},
                          Case{"{\"a\":" + nested(64) + "}", "nested deeper than 64"},
                          Case{nested(100000), "nested deeper than 64"},
                          Case{std::string("{}\0", 3), "holds a NUL byte"},
                          Case{"{\"a\": x}", "not valid JSON at byte 7: syntax error"},
                          Case{"[1e400]", "not valid JSON: number overflow"}}) {
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_FALSE(parseJson(c.text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(JsonInput, NumbersAreCheckedBeforeTheyAreNarrowed) {
    auto j = [](const char* text) { return Json::parse(text); };
    EXPECT_EQ(integerIn<int>(j("2147483647")), 2147483647);
    EXPECT_EQ(integerIn<int>(j("-2147483648")), std::numeric_limits<int>::min());
    EXPECT_EQ(integerIn<std::uint64_t>(j("18446744073709551615")),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(integerIn<int>(j("5"), 0, 5), 5);
    // 4294967297 is 2^32 + 1, which a plain cast to 32 bits would turn into 1. The value 1.0 is
    // refused although it is whole, since it is written as a float.
    for (const char* bad : {"2147483648", "-2147483649", "4294967297", "18446744073709551615",
                            "1.0", "\"1\"", "true", "null", "[1]"}) {
        EXPECT_FALSE(integerIn<int>(j(bad))) << bad;
    }
    EXPECT_FALSE(integerIn<std::uint64_t>(j("-1")));
    EXPECT_FALSE(integerIn<int>(j("6"), 0, 5));

    // The largest float is about 3.4e38, so 3e38 fits, while -1e39 fits a double but not a float.
    EXPECT_EQ(floatOf<float>(j("3e38")), 3e38f);
    EXPECT_FALSE(floatOf<float>(j("1e300")));
    EXPECT_FALSE(floatOf<float>(j("-1e39")));
    EXPECT_EQ(numberIn(j("86400"), 0.0, 86400.0), 86400.0);
    EXPECT_FALSE(numberIn(j("1e300"), 0.0, 86400.0));
    EXPECT_FALSE(numberIn(j("-0.5"), 0.0, 1.0));
    EXPECT_FALSE(numberIn(j("\"1\""), 0.0, 1.0));
}

TEST(JsonInput, ErrorTextsQuoteShortEscapedExcerpts) {
    EXPECT_EQ(quote("a\nb\t'\\\x01"), R"('a\nb\t\'\\\x01')");
    EXPECT_EQ(quote(std::string(100, 'a')), "'" + std::string(kQuotedMax, 'a') + "...'");
    EXPECT_EQ(oneLine("line\none\r"), "line\\none\\r");

    Json deep = Json::array();
    // Each round wraps the value in one more array, moving it so that the growing tree is not
    // copied. An excerpt that recursed into it could run out of stack.
    for (int i = 0; i < 100000; ++i) deep = Json::array({std::move(deep)});
    EXPECT_EQ(excerpt(deep), "[...]") << "never walks the value";
    EXPECT_EQ(excerpt(Json::object({{"a", 1}})), "{...}");
    EXPECT_EQ(excerpt(Json("W\n")), "\"W\\n\"");
    EXPECT_EQ(excerpt(Json(std::string(100, 'b'))), "\"" + std::string(kQuotedMax, 'b') + "...\"");
    EXPECT_EQ(excerpt(Json(1.5)), "1.5");
}

}  // namespace
}  // namespace pw::test
