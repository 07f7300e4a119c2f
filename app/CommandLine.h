#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
};

// "WxH" as a window size, each side 64 to 8192 pixels; throws std::invalid_argument otherwise.
std::pair<int, int> parseWindowSize(const std::string& text);

struct RunOptions {
    std::filesystem::path script;
    std::optional<std::filesystem::path> trace;
    std::optional<std::filesystem::path> data;
};

struct CommandLine {
    enum class Command { Help, Play, Run } command = Command::Help;
    std::string helpTopic;
    PlayOptions play;
    RunOptions run;
};

// Parses the arguments after the program name; throws std::invalid_argument naming the problem.
CommandLine parseCommandLine(const std::vector<std::string>& args);
std::string usage(const std::string& topic);

}  // namespace pw
