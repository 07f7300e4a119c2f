// Bad input of every kind, as a new user or an attacker gives it: the program ends with exit
// status 2 and exactly one line on standard error that names what is wrong.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/app/ProgramRun.h"

namespace pw::test {
namespace {

// One bad input and the error it must cause. The rows are filled in by position, and args comes
// last with a default so that a row about a script can leave it out.
struct Hostile {
    // Used as the test's name, so it needs to be unique over both lists and made of letters,
    // digits or underscores.
    std::string name;
    // Left empty by rows about the command line; the file is written all the same, holding a
    // single newline, because some of those rows need it to exist.
    std::string script;                                      // written to s.jsonl
    std::vector<std::pair<std::string, std::string>> files;  // more files, by relative path
    // DIR is replaced here as well, since some messages quote a path. A row may give just the part
    // of the message it cares about.
    std::string error;                                       // part of the error line
    std::string args = "run DIR/s.jsonl";                    // DIR is the test's folder
};

// Prints the name alone, which keeps scripts of up to a megabyte out of the test output.
void PrintTo(const Hostile& h, std::ostream* os) {
    *os << h.name;
}

// Gives balanced brackets: nested(3) is [[[]]]. The depth must not be negative, because the cast
// would turn it into an enormous length.
std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// An overlay asset root "over" with the given files, for a script that runs them.
const std::string kOver = R"({"boot": {"assets": "over"}})"
                          "\n";

// A boot scene of one object "X" with the given members, components among them.
Hostile badBootObject(const std::string& name, const std::string& members,
                      const std::string& error) {
    // The members are pasted as raw JSON after the name, so they need no leading comma: "pos": [0,
    // 3e38, 0] becomes {"name": "X", "pos": [0, 3e38, 0]}. The script is the boot line and nothing
    // more, so the error has to come from loading the scene and not from a later step.
    return {name,
            kOver,
            {{"over/scenes/Boot.json", R"({"objects": [{"name": "X", )" + members + "}]}"}},
            "scenes/Boot.json: member " + error};
}

// Numbers that fit a float but that physics, the trace or the store cannot take.
std::vector<Hostile> numbersBeyondTheirRange() {
    // The value is raw JSON text, which lets one table hold plain numbers and colour arrays alike.
    // The range is the text that follows "expected" in the message and may be cut short.
    struct Case {
        const char* name;
        const char* component;
        const char* member;
        const char* value;
        const char* range;
    };
    // The largest float is about 3.4e38, so 3e38 converts without overflow and it takes a range
    // check to refuse it. Both signs are tried on several members, as a check of the upper bound
    // alone would let -3e38 through. The turn rate differs from the speeds in that its range
    // reaches below zero.
    const Case cases[] = {
        {"RunnerSpeedHuge", "PlayerScript", "speed", "3e38", "a number from 0 to 1000"},
        {"RunnerSpeedHugeBackwards", "PlayerScript", "speed", "-3e38", "a number from 0 to 1000"},
        {"RunnerBonusHuge", "PlayerScript", "tempSpeed", "3e38", "a number from 0 to 1000"},
        {"RunnerBonusHugeBackwards", "PlayerScript", "tempSpeed", "-3e38", "a number from 0"},
        {"RunnerStackSpacingHuge", "PlayerScript", "addValue", "3e38", "a number from 0 to 100"},
        {"RunnerStackSpacingHugeDown", "PlayerScript", "addValue", "-3e38", "a number from 0"},
        {"RunnerTurnRateHuge", "PlayerScript", "rotSpeed", "3e38", "a number from -1000 to 1000"},
        {"RacerSpeedHugeBackwards", "aiScript", "speed", "-3e38", "a number from 0 to 1000"},
        {"RacerStackSpacingHuge", "aiScript", "addValue", "3e38", "a number from 0 to 100"},
        {"RacerStackSpacingHugeDown", "aiScript", "addValue", "-3e38", "a number from 0 to 100"},
        {"BodyMassHuge", "Rigidbody", "mass", "3e38", "a number from 0 to 1000000"},
        {"CapsuleRadiusHuge", "CapsuleCollider", "radius", "3e38", "a number from 0 to 10000"},
        {"CapsuleRadiusHugeNegative", "CapsuleCollider", "radius", "-3e38", "a number from 0"},
        {"SoundVolumeHuge", "AudioSource", "volume", "3e38", "a number from 0 to 10"},
        // Colours and fill amounts follow the one rule: 0 to 1, or a bad asset.
        {"ColourBeyondOne", "Image", "color", "[1, 1, 1, 3e38]", "numbers from 0 to 1"},
        {"ColourBelowZero", "Text", "color", "[-0.5, 0, 0, 1]", "numbers from 0 to 1"},
        {"FillBeyondOne", "Image", "fill", "2", "a number from 0 to 1, not 2"},
    };
    std::vector<Hostile> out;
    for (const Case& c : cases) {
        // For RunnerSpeedHuge this builds the member "components": [{"type": "PlayerScript",
        // "speed": 3e38}] and expects 'X/PlayerScript.speed': expected a number from 0 to 1000. A
        // component's member is named after a slash and the component's type, while a member of
        // the object itself follows the object directly, as in 'X.pos'.
        out.push_back(badBootObject(
            c.name,
            std::string(R"("components": [{"type": ")") + c.component + "\", \"" + c.member +
                "\": " + c.value + "}]",
            std::string("'X/") + c.component + "." + c.member + "': expected " + c.range));
    }
    // Placements in range, but composed through deep nesting beyond a float.
    std::string chain = R"("scale": [10000, 10000, 10000])";
    // Each pass wraps the chain so far as the child of a new object X with a scale of 10000, a
    // value that is in range by itself. World scales multiply down the chain: the ninth X has
    // 10^36, which a float still holds, and the tenth has 10^40, which it does not. That is why
    // the expected path has ten X in it. The starting piece without a name lies one level deeper
    // still.
    for (int depth = 0; depth < 10; ++depth) {
        chain = R"("name": "X", "scale": [10000, 10000, 10000], "children": [{)" + chain + "}]";
    }
    // Drops the 12 characters of the outermost "name": "X", because badBootObject writes that
    // member itself and the object would otherwise have it twice.
    out.push_back(badBootObject("ScaleComposedBeyondAFloat", chain.substr(12),
                                "'X/X/X/X/X/X/X/X/X/X': its world position or scale"));
    // A single component out of range is enough, and the message gives the range for the numbers
    // together, not the index of the bad one.
    out.push_back(badBootObject("PositionHuge", R"("pos": [0, 3e38, 0])",
                                "'X.pos': expected numbers from -1000000 to 1000000"));
    // Four zeros are each ordinary numbers, but a quaternion of length zero cannot be normalized
    // into a rotation, so this needs a check of its own beyond a range.
    out.push_back(badBootObject("RotationOfZero", R"("rotq": [0, 0, 0, 0])",
                                "'X.rotq': expected a quaternion, not zero"));
    return out;
}

// Each row gives the name, the script, further files, the expected error and, where the default
// will not do, the arguments. In a raw string \n stays a backslash and an n: in a script the JSON
// parser turns it into a real newline, and in an expected error it stands for the two characters
// that must be printed. A real newline echoed there would split the error over two lines and fail
// the line count.
std::vector<Hostile> hostileInputs() {
    // Far beyond the limit of 64 and shared by the rows that must hit it. AdDataTypeAnArray uses
    // nested(60) instead: with the object around it that is 61 levels, so it gets past the depth
    // check and tests how an unknown value is reported, shortened to [...].
    const std::string deep = nested(50000);
    // Many numbers are picked for what a careless conversion would make of them. 4294967297 is
    // 2^32 + 1 and would become 1 if cut to 32 bits, a build index that 'load' accepts, so the
    // range has to be checked before narrowing. 18446744073709551615 is 2^64 - 1, which would turn
    // into -1 as a signed 64-bit number. ScriptLineTooLong has 1048576 spaces and two braces, two
    // bytes over the limit. In BootSceneEmpty, index 5 is the sixth entry of the list, counted
    // from 0, and is null.
    std::vector<Hostile> inputs = {
        // Values nested too deeply for the recursive parts of the JSON library.
        {"UnknownStepNestedDeeply",
         R"({"bogus": )" + deep + "}",
         {},
         "s.jsonl:1: nested deeper than 64 arrays and objects"},
        {"BootEditorNestedDeeply",
         R"({"boot": {"editor": {"x": )" + deep + "}}}",
         {},
         "s.jsonl:1: nested deeper than 64"},
        {"AdDataTypeNestedDeeply",
         kOver,
         {{"over/resources/Ad/Init/OPPO/01.json",
           R"({"class": "AdData", "adType": )" + deep + "}"}},
         "Ad/Init/OPPO/01.json: nested deeper than 64"},
        {"AdDataTypeAnArray",
         kOver,
         {{"over/resources/Ad/Init/OPPO/01.json",
           R"({"class": "AdData", "alignAdType": )" + nested(60) + "}"}},
         "Ad/Init/OPPO/01.json: member 'alignAdType': unknown value [...]"},
        {"SceneObjectsNestedDeeply",
         kOver,
         {{"over/scenes/Boot.json", R"({"objects": )" + deep + "}"}},
         "scenes/Boot.json: nested deeper than 64"},
        {"TemplateUsesItself",
         kOver,
         {{"over/resources/QVRTools.json", R"({"template": "QVRTools"})"}},
         "templates nest more than 16 deep"},
        // Numbers beyond the range of what they set.
        {"LoadBeyond32Bits",
         R"({"load": 4294967297})",
         {},
         "s.jsonl:1: 'load' must be a build index from 0 to 52"},
        {"SecondsHuge", R"({"seconds": 1e300})", {}, "'seconds' must be a number from 0 to 86400"},
        {"MaxSecondsHuge",
         R"({"until": {"ev": "never"}, "max_seconds": 1e300})",
         {},
         "'max_seconds' must be a number from 0 to 86400"},
        {"TimeScaleHuge",
         R"({"timescale": 1e300})",
         {},
         "'timescale' must be a number from 0 to 100"},
        {"TimeScaleOfBillionsOfSteps", R"({"timescale": 1e8})", {}, "'timescale' must be"},
        {"FramesBeyond64Bits",
         R"({"frames": 18446744073709551615})",
         {},
         "'frames' must be a whole number from 0 to 10000000"},
        {"PointerBeyondFloat", R"({"pointer_at": [1e300, 0]})", {}, "X of 'pointer_at'"},
        {"AxisThatWouldTurnTheRunnerToNaN",
         R"({"axis": {"Mouse X": 2e38}})",
         {},
         "s.jsonl:1: axis 'Mouse X' must be a number from -10000 to 10000"},
        {"AxisBeyondItsRange", R"({"axis": {"Mouse X": -10001}})", {}, "axis 'Mouse X' must be"},
        {"SendArgBeyond32Bits",
         R"({"send": {"object": "SDKManager", "method": "onAdShow", "arg": 4294967297}})",
         {},
         "'arg' must be a string or an integer of 32 bits"},
        {"BootFixedStepTiny",
         R"({"boot": {"fixed_dt": 1e-300}})",
         {},
         "s.jsonl:1: boot member 'fixed_dt': expected seconds from 0.0001 to 1"},
        {"BootSceneBeyond32Bits",
         R"({"boot": {"scene": 4294967297}})",
         {},
         "boot member 'scene': expected a build index"},
        {"BootSceneNotInTheBuildList",
         R"({"boot": {"scene": 9999}})",
         {},
         "boot member 'scene': no build index 9999"},
        {"BootSceneEmpty",
         R"({"boot": {"scene": 5, "assets": "over"}})",
         {{"over/scenes/build.json", R"(["Boot", null, null, null, null, null])"}},
         "boot member 'scene': build index 5 holds no scene"},
        {"BootStoreBeyond32Bits",
         R"({"boot": {"store": {"coins": 4294967297}}})",
         {},
         "boot member 'store': 'coins' is not an integer of 32 bits"},
        {"BootAssetsMissing",
         R"({"boot": {"assets": "nowhere"}})",
         {},
         "boot member 'assets': no folder"},
        // A line with several bad members names the first its step lists, in every build.
        {"ScheduleWithTwoBadMembers",
         R"({"schedule": "k", "interval": -1, "delay": -1})",
         {},
         "s.jsonl:1: 'interval' must be a number from 0 to 86400"},
        {"AdsWithTwoBadMembers", R"({"ads": 5, "ok": 3})", {}, "s.jsonl:1: 'ads' must be a string"},
        {"BannerWithTwoBadMembers",
         R"({"banner": 1, "show": 2})",
         {},
         "s.jsonl:1: 'banner' must be a string"},
        // Names with control characters are echoed escaped, on the one line.
        {"ClickNameWithNewline", R"({"click": "a\nb"})", {}, R"(no active button 'a\nb')"},
        {"SendNameWithNewline",
         R"({"send": {"object": "a\nb", "method": "m"}})",
         {},
         R"(no active object 'a\nb')"},
        {"KeyWithNewline", R"({"key": "a\nb"})", {}, R"(unknown key 'a\nb')"},
        {"QueryWithNewline", R"({"query": "a\nb"})", {}, R"(unknown query 'a\nb')"},
        {"DumpWithNewline", R"({"dump": "a\nb"})", {}, R"(unknown dump 'a\nb')"},
        {"UnknownStepWithNewline", R"({"a\nb": 1})", {}, R"(unknown step (members 'a\nb'))"},
        {"AutopilotModeUnknown",
         R"({"autopilot": "fly"})",
         {},
         R"(s.jsonl:1: 'autopilot' must be "steer", "full" or "off", not 'fly')"},
        {"WaterfallKindWithNewline",
         R"({"boot": {"waterfall": {"a\nb": ["x", "y"]}}})",
         {},
         R"(boot member 'waterfall': kind 'a\nb' is not a number)"},
        {"EditorValueWithNewline",
         R"({"boot": {"editor": {"channel": "a\nb"}}})",
         {},
         R"(s.jsonl:1: boot member 'editor': member 'channel': unknown value "a\nb")"},
        {"EditorMemberUnknown",
         R"({"boot": {"editor": {"chanel": "OPPO"}}})",
         {},
         "s.jsonl:1: boot member 'editor': member 'chanel': unknown member"},
        // Sprite size assets, read when the privacy notice opens.
        // The boot scene hands over to the first level at the end of frame 1; the level's notice
        // buttons take clicks from frame 2 on.
        {"SpriteSizeWrongType",
         kOver + R"({"frames": 2})"
                 "\n"
                 R"({"click": "PrivacyButton"})",
         {{"over/resources/Sprites/NoticePanelDark.json", R"({"width": "x", "height": 2})"}},
         "Sprites/NoticePanelDark.json: member 'width': expected a number"},
        {"SpriteSizeUnknownMember",
         kOver + R"({"frames": 2})"
                 "\n"
                 R"({"click": "PrivacyButton"})",
         {{"over/resources/Sprites/NoticePanelDark.json", R"({"width": 1, "depth": 2})"}},
         "Sprites/NoticePanelDark.json: member 'depth': unknown member"},
        // Scripts that cannot be read.
        {"ScriptIsAFolder", "", {}, "cannot read the script: it is a folder", "run DIR"},
        {"ScriptIsADevice",
         "",
         {},
         "/dev/zero: cannot read the script: it is a device, not a file",
         "run /dev/zero"},
        {"ScriptLineTooLong",
         std::string(1 << 20, ' ') + "{}",
         {},
         "s.jsonl:1: longer than 1048576 bytes"},
        {"ScriptMissing",
         "",
         {},
         "cannot read the script: No such file or directory",
         "run DIR/missing.jsonl"},
        // Bad command lines.
        {"LevelBeyondTheBuildList",
         "",
         {},
         "--level: expected a whole number from 1 to 52",
         "play --headless --level 999"},
        {"LevelNotANumber", "", {}, "--level: expected a whole number", "play --level x"},
        {"LevelZero", "", {}, "--level: expected a whole number from 1 to 52", "play --level 0"},
        {"LevelAfterTheSdkTestScene",
         "",
         {},
         "--level: expected a whole number from 1 to 52",
         "play --headless --autopilot --level 53"},
        {"LevelsZero", "", {}, "--levels: expected a whole number from 1", "play --levels 0"},
        {"SeedNegative", "", {}, "--seed: expected a whole number from 0", "play --seed -1"},
        {"DataEmpty", "", {}, "--data: needs a folder name", "play --data ''"},
        {"DataAFile",
         "",
         {},
         "--data: 'DIR/s.jsonl' is a file, not a folder",
         "play --data DIR/s.jsonl"},
        {"RunDataAFile",
         "",
         {},
         "--data: 'DIR/s.jsonl' is a file, not a folder",
         "run DIR/s.jsonl --data DIR/s.jsonl"},
        {"TraceAFolder",
         "",
         {},
         "--trace: 'DIR' is a folder, not a file",
         "run DIR/s.jsonl --trace DIR"},
        {"HostUnknown", "", {}, "--host: cloud not in {sim,none}", "play --host cloud"},
        {"ChannelUnknown", "", {}, "--channel: FOO not in", "play --channel FOO"},
        {"SizeTooSmall",
         "",
         {},
         "--size: expected WxH, each side 64 to 8192 pixels",
         "play --size 10x10"},
        {"SizeNotWxH", "", {}, "not '540x960x'", "play --size 540x960x"},
        {"SizeSigned", "", {}, "not '+540x960'", "play --size +540x960"},
        {"BootBesideAStep",
         R"({"boot": {}, "frames": 1})",
         {},
         "s.jsonl:1: the boot line holds boot and nothing else"},
        // Members a step does not take.
        {"SendExtraMember",
         R"({"send": {"object": "SDKManager", "method": "onAdComplete", "extra": 1}})",
         {},
         "s.jsonl:1: send takes no member 'extra'"},
        {"DumpStoreByName",
         R"({"dump": "store", "name": "x"})",
         {},
         "s.jsonl:1: dump 'store' takes no member 'name'"},
        {"QueryChannelByKey",
         R"({"query": "channel", "key": "x"})",
         {},
         "s.jsonl:1: query \"channel\" takes no member 'key'"},
        {"CommandUnknown", "", {}, "fly", "fly"},
        {"SecondCommand", "", {}, "not expected", "run DIR/s.jsonl play --headless --levels 1"},
        {"LevelsOfTheSdkTestScene",
         "",
         {},
         "--levels: the SDK test scene (--level 52) has no level to finish",
         "play --headless --autopilot --level 52 --levels 1"},
        {"TraceOverTheScript",
         "",
         {},
         "--trace: 'DIR/s.jsonl' is the script",
         "run DIR/s.jsonl --trace DIR/s.jsonl"},
        {"TraceOverTheStore",
         "",
         {},
         "--trace: 'DIR/settings.db' is a file of the settings store",
         "play --headless --levels 1 --data DIR --trace DIR/settings.db"},
        {"RunWithoutScript", "", {}, "SCRIPT is required", "run"},
        // An option where a value belongs: the value was left out.
        {"TraceValueIsAnOption",
         "",
         {},
         "--trace: needs a value, not the option '--headless'",
         "play --trace --headless"},
        {"DataValueIsAnOption",
         "",
         {},
         "--data: needs a value, not the option '--trace'",
         "run DIR/s.jsonl --data --trace DIR/t"},
        {"LevelValueIsAnOption",
         "",
         {},
         "--level: needs a value, not the option '-h'",
         "play --level -h"},
    };
    // The loop variable is a non-const reference into the returned list, which lives until the
    // loop ends, so the rows can be moved out of it instead of copied.
    for (Hostile& h : numbersBeyondTheirRange()) inputs.push_back(std::move(h));
    return inputs;
}

// Puts the test's folder in place of each DIR: with /tmp/t, "run DIR/s.jsonl --trace DIR" becomes
// "run /tmp/t/s.jsonl --trace /tmp/t". The three capitals are matched wherever they occur, even
// inside a longer word, so a row must not use them for anything else. Text without them comes back
// unchanged.
std::string withFolder(std::string text, const std::string& folder) {
    for (auto at = text.find("DIR"); at != std::string::npos; at = text.find("DIR", at)) {
        text.replace(at, 3, folder);
        // Continues behind the inserted folder. If the folder's own path contained DIR, searching
        // from the same place would find it again and the loop would not end.
        at += folder.size();
    }
    return text;
}

// Adds nothing but the parameter type. The cases share no state, as each test makes its own
// temporary folder.
class HostileInput : public testing::TestWithParam<Hostile> {};

TEST_P(HostileInput, ExitsWithTwoAndOneLineNamingWhatIsWrong) {
    const Hostile& h = GetParam();
    TempAssets dir;
    // Written before the program starts and for each row, since rows such as DataAFile and
    // TraceOverTheScript name this file in their arguments even though their script is empty.
    dir.write("s.jsonl", h.script + "\n");
    for (const auto& [path, text] : h.files) dir.write(path, text);
    ProgramResult r = plankway(dir, withFolder(h.args, dir.root().string()));
    // The checks from here on do not stop the test, so a wrong status still shows whether the
    // message was right.
    EXPECT_EQ(r.status, 2) << r.err;
    // One newline in total, together with a newline at the end, means exactly one complete line.
    // The count alone would also accept a line followed by an unfinished second one.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(r.err.ends_with("\n")) << r.err;
    // The expected text gets the same folder as the arguments did; otherwise a message such as
    // "--trace: 'DIR' is a folder" could not match the real path.
    EXPECT_NE(r.err.find(withFolder(h.error, dir.root().string())), std::string::npos) << r.err;
}

// GoogleTest refuses names that are repeated or contain other characters when it registers the
// tests, so one bad row name stops the whole test program, not just its own case.
INSTANTIATE_TEST_SUITE_P(Inputs, HostileInput, testing::ValuesIn(hostileInputs()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pw::test
