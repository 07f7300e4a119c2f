/*
 * Each test feeds a short script to the fixture's in-process runner and compares plain text: the
 * trace of the steps that ran, or the error that stopped them. The fixture puts a boot line in
 * front unless the first line given already holds one, so the line numbers expected in errors
 * count that extra line. The first test walks through the valid steps in a single run. The
 * parameterised suites then vary one wrong step or one wrong boot member at a time.
 */
#include <gtest/gtest.h>

#include "tests/app/ScenarioFixture.h"

namespace pw::test {
namespace {

// Frame numbers in the expected trace follow from dt 0.25. The two "frames" steps reach frame 2,
// and "seconds": 0.3 needs two frames (0.3 / 0.25 = 1.2, rounded up), which reaches frame 4. The
// "until" for "say hi" ends in frame 5, and the one for "never" uses 0.5 s, two more frames,
// before it times out in frame 7. Changing dt or any waiting step shifts every later number.
TEST(ScenarioSteps, EveryCoreStepWritesTheTraceItShould) {
    Scenario s;
    // A "send" runs at once, so its lines carry frame 4. The "message" before it in the script
    // waits for the next frame, so "say hi" comes after them, in frame 5.
    std::string trace = s.run({
        R"({"boot": {"assets": "assets", "store": {"coins": 900}, "dt": 0.25, "screen": [800, 600]}})",
        R"(# comments and blank lines are skipped)",
        "",
        R"({"frames": 1})",
        R"({"pointer_at": [10, 20]})",
        R"({"pointer": "down"})",
        R"({"axis": {"Mouse X": 0.5}})",
        R"({"key": "g"})",
        R"({"frames": 1})",
        R"({"pointer": "up"})",
        R"({"axis": {"Mouse X": 0}})",
        R"({"key": "Escape"})",
        R"({"seconds": 0.3})",
        R"({"click": "Panel/Go"})",
        R"({"message": {"object": "Probe", "method": "Say", "arg": "hi"}})",
        R"({"send": {"object": "Probe", "method": "Say", "arg": 7}})",
        R"({"send": {"object": "Probe", "method": "Save", "arg": 42}})",
        R"({"until": {"ev": "log", "text": "say hi"}, "max_seconds": 1})",
        R"({"until": {"ev": "log", "text": "never"}, "max_seconds": 0.5})",
        R"({"timescale": 0.5})",
        R"({"dump": "store"})",
        R"({"dump": "object", "name": "Go"})",
        R"({"load": 1})",
        R"({"dump": "scene"})",
    });
    // Splits the trace at the final scene dump. All before it is compared letter for letter, while
    // the dump is parsed and checked by object path only, so its other members can change without
    // breaking this test.
    std::size_t last = trace.rfind("{\"f\":7,\"ev\":\"scene_dump\"");
    ASSERT_NE(last, std::string::npos) << trace;
    EXPECT_EQ(trace.substr(0, last),
              R"({"f":0,"ev":"scene","index":0,"name":"Start"}
{"f":2,"ev":"log","text":"down at 10,20"}
{"f":2,"ev":"log","text":"key G"}
{"f":2,"ev":"log","text":"axis 0.500000"}
{"f":3,"ev":"host","method":"onQuitGame","args":[]}
{"f":3,"ev":"log","text":"up"}
{"f":3,"ev":"log","text":"escape"}
{"f":4,"ev":"log","text":"say clicked"}
{"f":4,"ev":"log","text":"say #7"}
{"f":4,"ev":"store","key":"saved","value":42}
{"f":5,"ev":"log","text":"say hi"}
{"f":7,"ev":"until_timeout"}
{"f":7,"ev":"timescale","value":0.5}
{"f":7,"ev":"store_dump","values":{"coins":900,"saved":42}}
{"f":7,"ev":"object","path":"Canvas/Panel/Go","active":true,"visible":true,"tag":"Untagged","pos":[0.0,0.0,0.0],"scale":[1.0,1.0,1.0],"text":"Go!","fontSize":14,"color":[0.0,0.0,0.0,1.0]}
{"f":7,"ev":"scene","index":1,"name":"Next"}
)") << "the back key also reaches the host";
    auto dump = nlohmann::json::parse(trace.substr(last));
    std::vector<std::string> paths;
    for (auto& o : dump["objects"]) paths.push_back(o["path"]);
    // Stops here on a short list, because begin() + 3 and back() below need the elements to exist:
    // three kept objects plus the new scene's Probe make four.
    ASSERT_GE(paths.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + 3),
              (std::vector<std::string>{"QVROrvoAdMananger", "SDKManager", "QVRTools"}))
        << "objects kept across loads come first";
    EXPECT_EQ(paths.back(), "Probe");
    EXPECT_EQ(
        std::count_if(paths.begin(), paths.end(), [](auto& p) { return p.starts_with("Canvas"); }),
        0)
        << "the first scene is gone";
}

TEST(ScenarioSteps, ClickFindsOnlyActiveButtons) {
    Scenario s;
    std::string error;
    s.run({R"({"click": "Hidden"})"}, &error);
    EXPECT_NE(error.find("script.jsonl:2: no active button 'Hidden'"), std::string::npos) << error;
}

// A script line that must fail, with a piece of the error text it must give. The message is
// matched as a substring, so it needs only the part that tells this failure from the others.
struct BadLine {
    const char* line;
    const char* message;
    bool foundBeforeRunning =
        false;  // lines that are not steps at all stop the script before it starts
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as the struct. Without it, a failing case would show the parameter as raw bytes
// instead of the script line.
void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.line;
}

class BadScriptLine : public testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLine, StopsTheRunNamingTheLine) {
    Scenario s;
    std::string error;
    std::string trace = s.run(
        {R"({"send": {"object": "Probe", "method": "Say"}})", GetParam().line, R"({"frames": 5})"},
        &error);
    EXPECT_NE(error.find("script.jsonl:3: "), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    // A line that cannot be a step is found while the script is loaded, before the scene starts,
    // so the trace is empty. Other faults show only when the step is reached, by which time the
    // "send" without an argument has already logged "say nothing".
    if (GetParam().foundBeforeRunning) {
        EXPECT_EQ(trace, "");
    } else {
        EXPECT_EQ(trace,
                  "{\"f\":0,\"ev\":\"scene\",\"index\":0,\"name\":\"Start\"}\n{\"f\":0,\"ev\":"
                  "\"log\",\"text\":\"say nothing\"}\n")
            << "the trace so far stays";
    }
}

// Each case breaks one rule. "not json" fails at byte 2 because the "n" could still begin null but
// the "o" cannot follow it. "load": 9 is refused with the range 0 to 1 because the fixture's build
// list holds two scenes.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptLine,
    testing::Values(
        BadLine{"not json", "not valid JSON at byte 2", true},
        BadLine{"[1, 2]", "not a JSON object", true}, BadLine{R"({"jump": 1})", "unknown step"},
        BadLine{R"({"frames": -1})", "'frames' must be a whole number"},
        BadLine{R"({"frames": 1, "extra": 2})", "takes no member 'extra'"},
        BadLine{R"({"frames": 1, "seconds": 2})", "one kind"},
        BadLine{R"({"pointer": "sideways"})", "\"down\" or \"up\""},
        BadLine{R"({"key": "F12"})", "unknown key"},
        BadLine{R"({"click": "Nope"})", "no active button 'Nope'"},
        BadLine{R"({"send": {"object": "Probe", "method": "Fly"}})", "has no method 'Fly'"},
        BadLine{R"({"send": {"object": "Ghost", "method": "Say"}})", "no active object 'Ghost'"},
        BadLine{R"({"send": {"object": "Probe", "method": "Say", "arg": 1.5}})",
                "string or an integer"},
        BadLine{R"({"message": {"object": "Probe"}})", "missing member 'method'"},
        BadLine{R"({"load": 9})", "build index from 0 to 1"},
        BadLine{R"({"dump": "object", "name": "Ghost"})", "no object 'Ghost'"},
        BadLine{R"({"dump": "everything"})", "unknown dump"},
        BadLine{R"({"timescale": -1})", "'timescale' must be a number"},
        BadLine{R"({"boot": {}})", "boot is only allowed on the first line", true}));

struct BadBoot {
    const char* boot;
    const char* message;
};

void PrintTo(const BadBoot& c, std::ostream* os) {
    *os << c.boot;
}

class BadBootLine : public testing::TestWithParam<BadBoot> {};

TEST_P(BadBootLine, NamesTheMember) {
    Scenario s;
    std::string error;
    s.run({GetParam().boot, R"({"frames": 1})"}, &error);
    EXPECT_NE(error.find("script.jsonl:1: "), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Besides unknown names, the cases cover values of the right type but out of range, such as a dt
// of 0 or a screen width of 0, and values of the wrong shape, such as a waterfall entry with one
// string.
INSTANTIATE_TEST_SUITE_P(
    Members, BadBootLine,
    testing::Values(
        BadBoot{R"({"boot": {"colour": 1}})", "boot member 'colour': unknown member"},
        BadBoot{R"({"boot": {"host": "ios"}})", "boot member 'host'"},
        BadBoot{R"({"boot": {"screen": [0, 10]}})", "boot member 'screen'"},
        BadBoot{R"({"boot": {"store": {"coins": "lots"}}})", "'coins' is not an integer"},
        BadBoot{R"({"boot": {"waterfall": {"1": ["only one"]}}})", "boot member 'waterfall'"},
        BadBoot{R"({"boot": {"dt": 0}})", "boot member 'dt'"},
        BadBoot{R"({"boot": {"language": "French"}})", "boot member 'language'"}));

}  // namespace
}  // namespace pw::test
