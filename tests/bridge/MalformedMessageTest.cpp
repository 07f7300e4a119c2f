/*
 * Feeds broken and unusual message texts to the bridge's four handlers and checks what reaches the
 * program and what is warned about. A test sends a text through the fixture, then compares
 * fx.events, the calls that came out, and fx.traced("log"), the warnings. The table test builds a
 * new fixture for each pair of text and handler, so flags and warnings from one pair can't affect
 * the next.
 */
#include <gtest/gtest.h>

#include "tests/bridge/BridgeFixture.h"

namespace pw::test {
namespace {

// The table test runs each text through all four names, and the count of 8 warnings in the test
// without a text depends on this length.
const char* const kHandlers[] = {"onAdReady", "onAdClose", "onAdFailed", "onAdComplete"};

struct MalformedCase {
    // A std::string keeps its length, which the case of 14 bytes needs: the 13 characters of
    // {"type":"40"} and a NUL that a C string would drop.
    std::string text;
    const char* fault;  // as the warning names it
};

// Each text would raise an event in some handler if it were read as {"type": "40"} or
// {"type": "60"} with a slot.
const MalformedCase kMalformed[] = {
    {"", "the text is not a JSON object"},
    {"not json", "the text is not a JSON object"},
    {"40", "the text is not a JSON object"},
    {"\"40\"", "the text is not a JSON object"},
    {"null", "the text is not a JSON object"},
    {"[\"40\", \"7\"]", "the text is not a JSON object"},
    {"[{\"type\":\"40\"}]", "the text is not a JSON object"},
    {"{\"type\":\"40\",\"param\":\"7\"", "the text is not a JSON object"},
    {"{\"type\":\"40\",\"param\":\"7\"} trailing", "the text is not a JSON object"},
    {"{\"type\":\"40\",\"param\":\"\xff\"}", "the text is not a JSON object"},
    {std::string("{\"type\":\"40\"}\0", 14), "the text is not a JSON object"},
    {"{}", "it has no member \"type\""},
    {"{\"param\":\"7\",\"msg\":\"\"}", "it has no member \"type\""},
    // A member of another type counts as unset.
    {"{\"type\":null,\"param\":\"7\"}", "it has no member \"type\""},
    {"{\"type\":[\"40\"],\"param\":\"7\"}", "it has no member \"type\""},
    {"{\"type\":40.0,\"param\":\"7\"}", "it has no member \"type\""},
    {"{\"type\":true,\"param\":\"7\"}", "it has no member \"type\""},
};

TEST(BridgeMalformedMessages, RaiseNothingLeaveTheFlagsAndWarnOnce) {
    for (const MalformedCase& c : kMalformed) {
        for (const char* handler : kHandlers) {
            SCOPED_TRACE(std::string(handler) + " " + c.text);
            BridgeFixture fx;
            fx.bridge->ShowRewardVideo(7);
            // ShowRewardVideo supplies the slot 7 that the later failure must report, and
            // isComplete is set by hand so that the later close raises nothing. If a malformed
            // message changed either, the events compared at the end would differ.
            fx.bridge->isComplete = true;
            fx.message(handler, c.text);
            std::vector<TraceJson> warnings = fx.traced("log");
            // Asserted, since the next check reads the first warning.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0]["text"],
                      std::string("QVRBridge.") + handler + ": message ignored, " + c.fault);
            fx.message("onAdClose", eventText("60"));
            fx.message("onAdFailed", eventText("40"));
            // Unchanged flags: the close is swallowed and the failure still reported.
            EXPECT_EQ(fx.events,
                      (std::vector<std::string>{"ShowToast(Advertisement request failed)",
                                                "RewardFailCallBack(7)"}));
        }
    }
}

TEST(BridgeMalformedMessages, MessagesWithoutATextRaiseNothing) {
    BridgeFixture fx;
    fx.bridge->ShowRewardVideo(7);
    // Each handler is called once with no argument and once with the integer 40. The bare number
    // is no text either, so it must not be taken for the code "40".
    for (const char* handler : kHandlers) {
        fx.bridgeObject->callByName(handler);
        fx.bridgeObject->callByName(handler, 40);
    }
    EXPECT_TRUE(fx.events.empty());
    // Four handlers called in two ways give 8 warnings; the first comes from onAdReady without an
    // argument.
    ASSERT_EQ(fx.traced("log").size(), 8u);
    EXPECT_EQ(fx.traced("log")[0]["text"],
              "QVRBridge.onAdReady: message ignored, it carries no text");
}

TEST(BridgeMalformedMessages, OtherMembersAreIgnoredAndAMissingSlotIsEmpty) {
    BridgeFixture fx;
    // These three texts have no param, an empty one and the fraction 7.5, and each event comes out
    // with an empty slot. A fraction counts as unset, without a warning, because only type is
    // required.
    fx.message("onAdReady", R"({"extra":[1,{"a":null}],"type":"40","msg":"x"})");
    fx.message("onAdClose", R"({"type":"30","param":"","code":5})");
    fx.message("onAdClose", R"({"type":"80","param":7.5,"msg":{}})");
    EXPECT_EQ(fx.events,
              (std::vector<std::string>{"IsRewardAdAvaliable()", "InterstitialCloseCallBack()",
                                        "NativePatchCloseCallBack()"}));
    EXPECT_TRUE(fx.traced("log").empty());
}

// Hosts that write the code or the slot as a number still reach the program.
TEST(BridgeMalformedMessages, WholeNumbersInTypeAndParamCountAsTheirDecimalText) {
    BridgeFixture fx;
    fx.bridge->ShowRewardVideo(7);
    fx.message("onAdComplete", R"({"type":40,"param":7,"msg":5})");
    fx.message("onAdClose", R"({"type":"30","param":-2})");
    // The largest unsigned 64-bit value must keep every digit; passing through a double would turn
    // it into 18446744073709551616.
    fx.message("onAdClose", R"({"type":30,"param":18446744073709551615})");
    EXPECT_EQ(fx.events, (std::vector<std::string>{
                             "RewardCompleteCallBack(7)", "InterstitialCloseCallBack(-2)",
                             "InterstitialCloseCallBack(18446744073709551615)"}));
    EXPECT_TRUE(fx.traced("log").empty());
}

}  // namespace
}  // namespace pw::test
