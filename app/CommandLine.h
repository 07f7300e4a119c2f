#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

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
    enum class Command { Exit, Play, Run } command = Command::Exit;
    int exitStatus = 0;
    PlayOptions play;
    RunOptions run;
};

// Parses the program's arguments. Help and version go to out; a bad command line is one line on
// err.
CommandLine parseCommandLine(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err);

}  // namespace pw
