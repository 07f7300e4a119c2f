/*
 * Runs the built program through the shell and judges it from outside, by its exit status, its two
 * output streams and the files it leaves. Each test makes its own TempAssets folder, writes its
 * scripts there and hands their paths to plankway, which returns the status with both streams read
 * back as text. Every run in one folder overwrites the same out and err files, so earlier runs are
 * compared through their ProgramResult. The statuses tell failures apart: 2 for a script, asset or
 * path that is refused, 1 for a trace that fails while it is written.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/app/ProgramRun.h"

namespace pw::test {
namespace {

// Bad command lines are in the hostile input table.
TEST(Program, HelpAndVersionAnswerOnStandardOutput) {
    TempAssets dir;
    struct Case {
        const char* args;
        const char* text;
    };
    // The empty argument string runs the program with no command at all: that too has to print the
    // list of subcommands with status 0 and leave standard error empty.
    for (const Case& c : {Case{"--help", "plankway COMMAND --help"}, Case{"", "Subcommands:"},
                          Case{"run --help", "--trace FILE"}, Case{"play --help", "--level N"},
                          Case{"--version", "plankway 0."}}) {
        ProgramResult r = plankway(dir, c.args);
        EXPECT_EQ(r.status, 0) << c.args;
        EXPECT_EQ(r.err, "") << c.args;
        EXPECT_NE(r.out.find(c.text), std::string::npos) << c.args << ": " << r.out;
    }
    // Each option of play says its range or its default.
    ProgramResult play = plankway(dir, "play --help");
    for (const char* text : {"1 to 52", "default: resume the stored level", "P_4399",
                             "default: sim", "default: 1", "~/.local/share/plankway"}) {
        EXPECT_NE(play.out.find(text), std::string::npos) << text;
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
    ProgramResult first =
        plankway(dir, "run " + script + " --trace " + (dir.root() / "t1").string());
    ProgramResult second =
        plankway(dir, "run " + script + " --trace " + (dir.root() / "t2").string());
    ProgramResult third = plankway(dir, "run " + script);
    ASSERT_EQ(first.status, 0) << first.err;
    std::string t1 = slurp(dir.root() / "t1");
    // Without this check two missing traces would pass as equal, since slurp gives an empty string
    // for a file it cannot open.
    EXPECT_NE(t1.find("\"ev\":\"scene_dump\""), std::string::npos);
    EXPECT_EQ(t1, slurp(dir.root() / "t2"));
    EXPECT_EQ(t1, third.out) << "without --trace the trace goes to standard output";
}

TEST(Program, BadScriptLineAndBadAssetNameWhatIsWrong) {
    TempAssets dir;
    // The second line is valid JSON with a value of the wrong type, so the message has to come
    // from checking the step; script lines count from 1, hence the 2 in it.
    dir.write("bad.jsonl", "{\"frames\": 1}\n{\"frames\": \"many\"}\n");
    ProgramResult r = plankway(dir, "run " + (dir.root() / "bad.jsonl").string());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("bad.jsonl:2: 'frames' must be a whole number"), std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("\"ev\":\"scene\""), std::string::npos) << "the trace until then stays";

    // The position has two numbers where three are needed, and the message must name the asset
    // file, the object and the member.
    dir.write("over/scenes/Boot.json", R"({"objects": [{"name": "A", "pos": [1, 2]}]})");
    dir.write("asset.jsonl", "{\"boot\": {\"assets\": \"over\"}}\n{\"frames\": 1}\n");
    r = plankway(dir, "run " + (dir.root() / "asset.jsonl").string());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("scenes/Boot.json: member 'A.pos': expected an array of 3 numbers"),
              std::string::npos)
        << r.err;
}

// A trace that cannot be written is a failure, not a run that went well.
TEST(Program, ATraceThatCannotBeWrittenFailsTheRun) {
    TempAssets dir;
    dir.write("s.jsonl", "{\"frames\": 1}\n");
    // On Linux /dev/full opens normally and fails each write as a full disk would, so the error
    // shows up only once the trace is written out.
    ProgramResult r =
        plankway(dir, "run " + (dir.root() / "s.jsonl").string() + " --trace /dev/full");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "cannot write the trace to '/dev/full'\n");
}

// Opening a FIFO waits for its other end: the program refuses one at once instead.
TEST(Program, AFifoIsNeitherReadAsTheScriptNorWrittenAsTheTrace) {
    TempAssets dir;
    dir.write("s.jsonl", "{\"frames\": 1}\n");
    const std::string fifo = (dir.root() / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string script = (dir.root() / "s.jsonl").string();
    for (const std::string& args : {"run " + fifo, "run " + script + " --trace " + fifo,
                                    "play --headless --levels 1 --trace " + fifo}) {
        // If the program did block on the FIFO, timeout would end it after 20 seconds with status
        // 124, and the check below would fail instead of the test hanging.
        ProgramResult r = plankway(dir, args, "timeout 20 ");
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find(" is a FIFO, not a file"), std::string::npos) << r.err;
    }
}

// Captures of a run without a data folder go to a temporary folder that goes with the run.
TEST(Program, ARunWithoutADataFolderLeavesNoCapturesBehind) {
    TempAssets dir;
    const std::filesystem::path temp = dir.root() / "tmp";
    std::filesystem::create_directories(temp);
    // The frame after the key gives the program a frame in which to act on the press.
    dir.write("s.jsonl", "{\"frames\": 2}\n{\"key\": \"G\"}\n{\"frames\": 1}\n");
    ProgramResult r =
        plankway(dir, "run " + (dir.root() / "s.jsonl").string(), "TMPDIR=" + temp.string() + " ");
    EXPECT_EQ(r.status, 0) << r.err;
    // An empty folder proves something only if a capture was really taken, so the trace is checked
    // for one first.
    EXPECT_NE(r.out.find("\"ev\":\"capture\""), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::is_empty(temp));
}

TEST(Program, DataFolderHoldsTheSettingsStore) {
    TempAssets dir;
    dir.write("s.jsonl", "{\"frames\": 1}\n");
    ProgramResult r = plankway(dir, "run " + (dir.root() / "s.jsonl").string() + " --data " +
                                        (dir.root() / "data").string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.root() / "data" / "settings.db"));
}

}  // namespace
}  // namespace pw::test
