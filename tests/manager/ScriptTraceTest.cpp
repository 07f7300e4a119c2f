#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "tests/manager/ScriptFixture.h"

namespace pw::test {
namespace {

// Every script of the folder, by name without its extension.
std::vector<std::string> scriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(scriptFolder())) {
        if (entry.path().extension() == ".jsonl") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ScriptTrace : public testing::TestWithParam<std::string> {};

// The expected trace NAME.trace lies beside NAME.jsonl. With PW_WRITE_TRACES set the test writes
// the trace it got instead; every line of a written trace is checked by hand before it is kept.
TEST_P(ScriptTrace, MatchesTheExpectedTrace) {
    const std::filesystem::path script = scriptFolder() / (GetParam() + ".jsonl");
    const std::filesystem::path expected = scriptFolder() / (GetParam() + ".trace");
    std::string trace = runScript(script);
    if (std::getenv("PW_WRITE_TRACES")) {
        std::ofstream(expected) << trace;
        GTEST_SKIP() << "wrote " << expected;
    }
    ASSERT_TRUE(std::filesystem::exists(expected)) << expected;
    EXPECT_EQ(trace, slurp(expected));
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTrace, testing::ValuesIn(scriptNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pw::test
