#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "tests/core/TempAssets.h"

namespace pw::test {
namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program with arguments (already quoted), capturing its output.
Result plankway(const TempAssets& dir, const std::string& args) {
    std::string cmd = std::string(PW_PLANKWAY_BIN) + " " + args + " >" +
                      (dir.root() / "out").string() + " 2>" + (dir.root() / "err").string() +
                      " </dev/null";
    int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir.root() / "out"),
            slurp(dir.root() / "err")};
}

TEST(Program, CommandLineErrorsExitWithTwo) {
    TempAssets dir;
    struct Case {
        const char* args;
        int status;
        const char* text;
    };
    for (const Case& c :
         {Case{"--help", 0, "plankway run SCRIPT"}, Case{"run --help", 0, "scenario script"},
          Case{"", 0, "usage"}, Case{"fly", 2, "unknown command fly"},
          Case{"run", 2, "run needs a SCRIPT"},
          Case{"play --level x", 2, "--level needs a whole number"},
          Case{"play --host cloud", 2, "--host takes sim or none"},
          Case{"run nowhere.jsonl", 2, "cannot read the script"}}) {
        Result r = plankway(dir, c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE((r.out + r.err).find(c.text), std::string::npos)
            << c.args << ": " << r.out << r.err;
    }
}

TEST(Program, SameScriptGivesTheSameTraceByteForByte) {
    TempAssets dir;
    dir.write("s.jsonl", R"({"boot": {"seed": 7}}
{"frames": 30}
{"message": {"object": "Nobody", "method": "onAdShow", "arg": "{}"}}
{"timescale": 0}
{"seconds": 0.5}
{"dump": "scene"}
{"load": 0}
{"dump": "store"}
)");
    std::string script = (dir.root() / "s.jsonl").string();
    Result first = plankway(dir, "run " + script + " --trace " + (dir.root() / "t1").string());
    Result second = plankway(dir, "run " + script + " --trace " + (dir.root() / "t2").string());
    Result third = plankway(dir, "run " + script);
    ASSERT_EQ(first.status, 0) << first.err;
    std::string t1 = slurp(dir.root() / "t1");
    EXPECT_NE(t1.find("\"ev\":\"scene_dump\""), std::string::npos);
    EXPECT_EQ(t1, slurp(dir.root() / "t2"));
    EXPECT_EQ(t1, third.out) << "without --trace the trace goes to standard output";
}

TEST(Program, BadScriptLineAndBadAssetNameWhatIsWrong) {
    TempAssets dir;
    dir.write("bad.jsonl", "{\"frames\": 1}\n{\"frames\": \"many\"}\n");
    Result r = plankway(dir, "run " + (dir.root() / "bad.jsonl").string());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("bad.jsonl:2: 'frames' must be a whole number"), std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("\"ev\":\"scene\""), std::string::npos) << "the trace until then stays";

    dir.write("over/scenes/Boot.json", R"({"objects": [{"name": "A", "pos": [1, 2]}]})");
    dir.write("asset.jsonl", "{\"boot\": {\"assets\": \"over\"}}\n{\"frames\": 1}\n");
    r = plankway(dir, "run " + (dir.root() / "asset.jsonl").string());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("scenes/Boot.json: member 'pos': expected an array of 3 numbers"),
              std::string::npos)
        << r.err;
}

TEST(Program, DataFolderHoldsTheSettingsStore) {
    TempAssets dir;
    dir.write("s.jsonl", "{\"frames\": 1}\n");
    Result r = plankway(dir, "run " + (dir.root() / "s.jsonl").string() + " --data " +
                                 (dir.root() / "data").string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.root() / "data" / "settings.db"));
}

}  // namespace
}  // namespace pw::test
