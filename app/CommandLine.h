#pragma once
#include <filesystem>
#include <optional>
#include <string>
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
};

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
