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

// Runs the program with arguments (already quoted for the shell), capturing its output in dir;
// with a time limit, a run still going after that many seconds is stopped (status 124).
inline ProgramResult plankway(const TempAssets& dir, const std::string& args,
                              int limitSeconds = 0) {
    std::string limit = limitSeconds > 0 ? "timeout " + std::to_string(limitSeconds) + " " : "";
    std::string cmd = limit + PW_PLANKWAY_BIN + " " + args + " >" + (dir.root() / "out").string() +
                      " 2>" + (dir.root() / "err").string() + " </dev/null";
    int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir.root() / "out"),
            slurp(dir.root() / "err")};
}

}  // namespace pw::test
