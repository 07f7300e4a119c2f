/*
 * Tests how a page address's query string becomes play options. The parse() helper runs the parser
 * and gathers its warnings beside the options, so a test can check both. The cases cover a full
 * query, the defaults of an empty one, escapes and bare flags, and values that are refused with a
 * warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/web/PageOptions.h"

namespace pw {
namespace {

struct Parsed {
    PageOptions options;
    std::vector<std::string> warnings;
};

Parsed parse(const std::string& query) {
    Parsed p;
    // The parser reports through this callback while it runs, so the warnings are complete once it
    // returns.
    p.options = parsePageOptions(query, [&](const std::string& w) { p.warnings.push_back(w); });
    return p;
}

TEST(PageOptions, ReadsTheOptionsOfPlayFromTheAddress) {
    // The last name, utm_source, is no option of the game; it must be passed over without a
    // warning.
    Parsed p = parse(
        "?level=7&autopilot=1&channel=P_4399&host=none&seed=42&trace=1&log=1&record=1&"
        "utm_source=x");
    EXPECT_EQ(p.options.level, 7);
    EXPECT_TRUE(p.options.autopilot);
    EXPECT_EQ(p.options.channel, "P_4399");
    EXPECT_EQ(p.options.host, "none");
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_TRUE(p.options.trace);
    EXPECT_TRUE(p.options.log);
    EXPECT_TRUE(p.options.record);
    EXPECT_TRUE(p.warnings.empty()) << p.warnings[0];

    Parsed none = parse("");
    EXPECT_FALSE(none.options.level);
    EXPECT_FALSE(none.options.autopilot);
    EXPECT_EQ(none.options.host, "sim");
    EXPECT_EQ(none.options.seed, 1u);
    EXPECT_FALSE(none.options.trace);
    EXPECT_FALSE(none.options.log);
    EXPECT_FALSE(none.options.record);
}

TEST(PageOptions, DecodesEscapesAndTakesABareFlag) {
    // %5F decodes to an underscore and + to a space, so A%5FB+C reads as "A_B C". A flag with no
    // value counts as on.
    Parsed p = parse("?channel=A%5FB+C&autopilot&level=0");
    EXPECT_EQ(p.options.channel, "A_B C");
    EXPECT_TRUE(p.options.autopilot);
    EXPECT_EQ(p.options.level, 0);
    // An escape with only one digit cannot be decoded and stays as written.
    EXPECT_TRUE(parse("?channel=%4").options.channel == "%4");
}

TEST(PageOptions, SkipsAValueItCannotUseAndSaysWhich) {
    struct Case {
        const char* query;
        const char* warning;
    };
    // Each query holds one unusable value. For level these are one below the range, one above it,
    // a number followed by a letter, which must not pass as 3, and one too large for a 32-bit int.
    for (const Case& c : {
             Case{"?level=-1", "page option level=-1 skipped: needs a build index from 0 to 52"},
             Case{"?level=3x", "page option level=3x skipped: needs a build index from 0 to 52"},
             Case{"?level=53", "page option level=53 skipped: needs a build index from 0 to 52"},
             Case{"?level=99999999999",
                  "page option level=99999999999 skipped: needs a build index from 0 to 52"},
             Case{"?autopilot=yes", "page option autopilot=yes skipped: takes 1 or 0"},
             Case{"?trace=2", "page option trace=2 skipped: takes 1 or 0"},
             Case{"?log=yes", "page option log=yes skipped: takes 1 or 0"},
             Case{"?record=on", "page option record=on skipped: takes 1 or 0"},
             Case{"?host=android", "page option host=android skipped: takes sim or none"},
             Case{"?seed=", "page option seed= skipped: needs a whole number >= 0"},
             Case{"?channel=", "page option channel= skipped: needs a channel name"},
         }) {
        Parsed p = parse(c.query);
        // Stops here if there is no warning, as the next line reads the first one.
        ASSERT_EQ(p.warnings.size(), 1u) << c.query;
        EXPECT_EQ(p.warnings[0], c.warning);
        // A refused value leaves the default in place, as if the option were absent.
        EXPECT_FALSE(p.options.level) << c.query;
        EXPECT_EQ(p.options.host, "sim");
    }
}

}  // namespace
}  // namespace pw
