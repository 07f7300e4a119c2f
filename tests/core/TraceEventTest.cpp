/*
 * Compares two ways of writing a trace event: through TraceEvent, one member at a time, and
 * through Trace::write with a JSON value. Two traces write to separate strings, and the strings
 * must be equal. The JSON form serves as the reference, so the expected text is nowhere spelled
 * out.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "engine/log/Trace.h"
#include "engine/log/TraceEvent.h"

namespace pw::test {
namespace {

// An event written member by member reads as the same event written as a JSON value, whether it
// is written straight out or built for a listener.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(TraceEvents, ReadAsTheJsonFormOfTheSameEvent) {
    struct Case {
        const char* name;
        // Lambdas that capture nothing convert to this plain function pointer, so each case can
        // carry its own calls.
        void (*member)(TraceEvent&);
        TraceJson json;
    };
    const Case cases[] = {
        {"plain text", [](TraceEvent& e) { e("clip", "collect"); }, {{"clip", "collect"}}},
        {"escapes",
         [](TraceEvent& e) { e("text", "a\"b\\c\n\t\x01\x7f"); },
         {{"text", "a\"b\\c\n\t\x01\x7f"}}},
        {"beyond ASCII",
         [](TraceEvent& e) { e("text", "广告加载失败 \xff"); },
         {{"text", "广告加载失败 \xff"}}},
        {"numbers",
         [](TraceEvent& e) { e("a", 0.45)("b", -0.0)("c", 1e-7)("d", 1e20)("e", 3.0); },
         {{"a", 0.45}, {"b", -0.0}, {"c", 1e-7}, {"d", 1e20}, {"e", 3.0}}},
        {"not finite", [](TraceEvent& e) { e("v", kInfinity); }, {{"v", kInfinity}}},
        {"integers, flags, null",
         [](TraceEvent& e) { e("n", -42)("m", 7)("yes", true)("no", false).null("none"); },
         {{"n", -42}, {"m", 7}, {"yes", true}, {"no", false}, {"none", nullptr}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool listening : {false, true}) {
            std::ostringstream straight, json;
            Trace a, b;
            a.setOutput(&straight);
            b.setOutput(&json);
            std::vector<TraceJson> heard;
            if (listening) a.written.subscribe([&](const TraceJson& e) { heard.push_back(e); });
            // Both traces report the same frame, so that a difference in the output can come only
            // from the event.
            a.setFrameSource([] { return std::uint64_t{12}; });
            b.setFrameSource([] { return std::uint64_t{12}; });
            {
                // The block destroys the event before the outputs are read, since an event that
                // still lives can take more members.
                TraceEvent event(a, "probe");
                c.member(event);
            }
            b.write("probe", c.json);
            EXPECT_EQ(straight.str(), json.str());
            if (listening) {
                // Stops the test on a wrong count, as heard[0] needs an element.
                ASSERT_EQ(heard.size(), 1u);
                EXPECT_EQ(heard[0]["ev"], "probe");
            }
        }
    }
}

// Off means either that no output was ever set or that it was set back to null; both are tried.
TEST(TraceEvents, AreNotWrittenWhileTheTraceIsOff) {
    Trace off;
    std::ostringstream nothing;
    TraceEvent(off, "probe")("clip", "collect");
    off.setOutput(&nothing);
    off.setOutput(nullptr);
    TraceEvent(off, "probe")("clip", "collect");
    EXPECT_TRUE(nothing.str().empty());
}

}  // namespace
}  // namespace pw::test
