/*
 * Runs the plankway program as a user would and checks its exit status, output and error text.
 * Each test works in its own temporary folder, and two of them first have the program record a
 * trace and then inspect it. Across the tests, inspect ends with 0 for a run without warnings, 2
 * for input or output it refuses, and 3 when the review has a warning.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/app/ProgramRun.h"

// plankway inspect as a program: traces it cannot read, the page, and the autopilot's run.

namespace pw::test {
namespace {

// The scripts are found beside this source file, through the path the compiler recorded for it.
std::string scriptPath(const char* name) {
    return (std::filesystem::path(__FILE__).parent_path() / "scripts" / name).string();
}

// Moves on by one character after each match, so overlapping matches count too: "aa" is found
// twice in "aaa".
int countOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ReviewProgram, AnUnreadableTraceIsOneLineAndStatusTwo) {
    TempAssets dir;
    const std::string ok = R"({"f":0,"ev":"scene","index":0,"name":"Empty"})";
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"empty", "", "t.trace: the trace is empty"},
        {"not json", ok + "\n{\"f\":1,\n", "t.trace:2: not JSON"},
        {"not an object", ok + "\n[1, 2]\n", "t.trace:2: not a JSON object"},
        {"no frame", ok + "\n{\"ev\":\"log\",\"text\":\"x\"}\n", "t.trace:2: member 'f'"},
        {"request without key", ok + "\n{\"f\":1,\"ev\":\"ad_request\",\"result\":\"passed\"}\n",
         "t.trace:2: member 'key' is not text"},
        {"unknown result",
         ok + "\n{\"f\":1,\"ev\":\"ad_dispatch\",\"by\":\"request\",\"result\":\"maybe\"}\n",
         "t.trace:2: member 'result' is not a dispatch's result"},
    };
    for (const Case& c : cases) {
        dir.write("t.trace", c.text);
        ProgramResult r = plankway(dir, "inspect " + (dir.root() / "t.trace").string());
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        // A single newline means the error is one line; output must be empty as well, so no
        // partial report comes before it.
        EXPECT_EQ(countOf(r.err, "\n"), 1) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
    }
    // A path that does not exist and a path that is a folder must fail the same way as a malformed
    // trace.
    for (const std::string& path : {(dir.root() / "missing").string(), dir.root().string()}) {
        ProgramResult r = plankway(dir, "inspect " + path);
        EXPECT_EQ(r.status, 2) << path;
        EXPECT_EQ(countOf(r.err, "\n"), 1) << r.err;
    }
}

// The page holds everything it shows: no scripts, no outside files, a timeline per placement.
TEST(ReviewProgram, ThePageStandsAloneWithATimelinePerPlacement) {
    TempAssets dir;
    const std::string trace = (dir.root() / "t.trace").string();
    const std::string page = (dir.root() / "report.html").string();
    // An assertion rather than an expectation, because without a recorded trace the rest of the
    // test has nothing to inspect.
    ASSERT_EQ(plankway(dir, "run " + scriptPath("warn_overlap.jsonl") + " --trace " + trace).status,
              0);
    ProgramResult r = plankway(dir, "inspect " + trace + " --html " + page);
    // The script provokes one warning, and the status reports it even though the page is written.
    EXPECT_EQ(r.status, 3) << r.err;
    const std::string html = slurp(page);
    // Marks of scripts, links and loaded resources; finding one of them would mean the page
    // depends on something beyond itself.
    for (const char* outside : {"<script", "src=", "href=", "http:", "https:", "@import"}) {
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    }
    EXPECT_NE(html.find("name=\"viewport\" content=\"width=device-width"), std::string::npos);
    EXPECT_EQ(countOf(html, "<svg"), 2) << "one timeline for \"int2\", one for \"v\"";
    EXPECT_NE(html.find("Warnings: 1"), std::string::npos);
    // The placement's quotes appear as &quot; because the page escapes the text it takes from the
    // trace.
    EXPECT_NE(html.find("the rewarded video went up while the interstitial of &quot;int2&quot;"),
              std::string::npos);

    // Naming the trace as the page's own target has to be refused, or the input would be lost.
    ProgramResult same = plankway(dir, "inspect " + trace + " --html " + trace);
    EXPECT_EQ(same.status, 2) << "the page may not overwrite the trace";
    EXPECT_NE(same.err.find("is the trace"), std::string::npos);
}

// The autopilot's 51 levels on the simulated network: every request explained, no warnings.
TEST(ReviewProgram, TheAutopilotsFiftyOneLevelsReviewWithoutWarnings) {
    TempAssets dir;
    const std::string trace = (dir.root() / "run.trace").string();
    // The data folder lies inside the temporary one, which keeps this run's saved progress apart
    // from that of other runs.
    ProgramResult run = plankway(dir, "play --headless --autopilot --levels 51 --level 1 --data " +
                                          (dir.root() / "data").string() + " --trace " + trace);
    ASSERT_EQ(run.status, 0) << run.err;
    ProgramResult r = plankway(dir, "inspect " + trace);
    EXPECT_EQ(r.status, 0) << r.out.substr(r.out.find("\nwarnings"));
    EXPECT_NE(r.out.find("\nwarnings: none\n"), std::string::npos);
    // Each placement the game asks for is there, and every request reached an outcome but at
    // most the one asked for in the run's last frame.
    for (const char* key : {"\"v\" (", "\"sf\" (", "\"cf\" ("}) {
        EXPECT_NE(r.out.find(key), std::string::npos) << key;
    }
    EXPECT_LE(countOf(r.out, ": waiting for its dispatch"), 1);
    EXPECT_EQ(countOf(r.out, "no answer yet"), 0);
    // A lower bound, as the exact number of rewards is not what this test fixes.
    EXPECT_GE(countOf(r.out, "reward granted f"), 40);
    // Each banner sent was reported shown once, to the placement that sent it.
    const std::regex banner(
        "\\(showNativeBanner, slot [0-9]+\\): ([0-9]+) requests: ([0-9]+) "
        "shown; ([0-9]+) shows");
    int banners = 0;
    // The groups are requests, shown and shows, in that order: "3 requests: 3 shown; 3 shows"
    // passes, while "3 requests: 2 shown; 2 shows" fails the first comparison.
    for (auto m = std::sregex_iterator(r.out.begin(), r.out.end(), banner);
         m != std::sregex_iterator(); ++m, ++banners) {
        EXPECT_EQ((*m)[2], (*m)[1]) << m->str();
        EXPECT_EQ((*m)[3], (*m)[2]) << m->str();
    }
    // Without this the loop would pass on a report in which the pattern matches nothing.
    EXPECT_GE(banners, 2);
    const std::regex rewards("rewards: ([0-9]+) granted, 0 refused");
    // The number granted may be anything, but the refused count must be exactly 0.
    EXPECT_TRUE(std::regex_search(r.out, rewards)) << "no reward refused";
}

}  // namespace
}  // namespace pw::test
