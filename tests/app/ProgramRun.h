#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/core/TempAssets.h"

namespace pw::test {

struct ProgramResult {
    int status;
    std::string out;
    std::string err;
};

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program with arguments (already quoted for the shell), capturing its output in dir.
// The shell text before, if any, sets variables or wraps the program (`timeout 20 `).
inline ProgramResult plankway(const TempAssets& dir, const std::string& args,
                              const std::string& before = "") {
    std::string cmd = before + PW_PLANKWAY_BIN + " " + args + " >" + (dir.root() / "out").string() +
                      " 2>" + (dir.root() / "err").string() + " </dev/null";
    int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir.root() / "out"),
            slurp(dir.root() / "err")};
}

}  // namespace pw::test
