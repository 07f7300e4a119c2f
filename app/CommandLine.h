#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/adreview/ReviewCommand.h"

namespace pw {

struct PlayOptions {
    std::optional<int> level;
    std::optional<int> levels;
    bool autopilot = false;
    bool headless = false;
    std::optional<std::string> channel;
    std::string host = "sim";
    std::optional<std::filesystem::path> data;
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> trace;
    bool realtime = false;
    // The window's size in pixels (--size WxH).
    int width = 540;
    int height = 960;
    // Where the session is recorded as a scenario script (--record FILE), or the recording
    // that is shown instead of a session (--replay FILE).
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> replay;
};

// "WxH" as a window size, each side 64 to 8192 pixels; nothing for any other text.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text);

struct RunOptions {
    std::filesystem::path script;
    std::optional<std::filesystem::path> trace;
    std::optional<std::filesystem::path> data;
};

struct BalanceOptions {
    int firstLevel = 1, lastLevel = 51;
    int seeds = 20;
    std::vector<std::string> models = {"casual", "skilled"};
    std::filesystem::path out = "balance";
    int jobs = 0;  // worker processes; 0: one a core
    // The casual player is also raced this many speed levels below and above the progression's.
    int spread = 5;
    int progressionRuns = 4;
    std::uint64_t seed = 1;
};

// "N" or "A-B" as a range of levels, 1 to 51 with A at most B; nothing for any other text.
std::optional<std::pair<int, int>> parseLevelRange(const std::string& text);

// The two names reach the same file (or would, once made).
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Why the trace (or another file the program writes, named by its option) cannot go to that
// file: it is the script or a file of the settings store in the data folder, which it would
// overwrite; nothing when it can.
std::optional<std::string> traceClash(const std::filesystem::path& trace,
                                      const std::filesystem::path* script,
                                      const std::filesystem::path* dataDir,
                                      const std::string& option = "--trace");

struct CommandLine {
    // Exit: the command line was answered (help or version, status 0) or is bad (status 2).
    enum class Command { Exit, Play, Run, Balance, Review } command = Command::Exit;
    int exitStatus = 0;
    PlayOptions play;
    RunOptions run;
    BalanceOptions balance;
    ReviewOptions inspect;
};

// Parses the program's arguments. Help and version go to out; a bad command line is one line on
// err.
CommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err);

}  // namespace pw
