#pragma once
#include <cstdint>
#include <filesystem>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/ScriptedHost.h"

namespace pw {

// The boot line of a scenario script, with the defaults of a script that has none.
struct BootConfig {
    std::optional<std::filesystem::path> assets;
    nlohmann::json editor = nlohmann::json::object();
    std::string host = "android";
    ScriptedHost::Waterfall waterfall;
    std::map<std::string, int> store;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string language = "English";
    std::uint64_t seed = 1;
    double dt = 1.0 / 60.0;
    double fixedDt = 0.02;
    int scene = 0;
    std::string product = "Plankway";
    // A recording's: the level the boot scene's loader starts instead of the stored one, the
    // version of the content it was made with, and that the simulated network's adverts went
    // up on a screen, where they wait for the script's advert steps.
    std::optional<int> level;
    std::optional<std::string> content;
    bool advertScreen = false;
};

struct ScriptStep {
    int line = 0;
    nlohmann::json step;
};

struct Script {
    std::filesystem::path path;
    BootConfig boot;
    int bootLine = 0;
    std::vector<ScriptStep> steps;

    std::filesystem::path folder() const { return path.parent_path(); }
};

// Frame durations and step lengths a script may give, in seconds.
inline constexpr double kMinScriptDt = 1e-4;
inline constexpr double kMaxScriptSeconds = 86400.0;
// The durations a frame of a frames step may be given, in whole microseconds, and the seconds
// such a frame lasts (a recording session computes them alike).
inline constexpr long kMinFrameMicros = 100;
inline constexpr long kMaxFrameMicros = 1'000'000;
inline double frameMicrosSeconds(long micros) {
    return static_cast<double>(micros) / 1e6;
}
// Longest script line, in bytes.
inline constexpr std::size_t kMaxScriptLine = 1 << 20;

// [width, height] in pixels, each 1 to 100000, as a boot line or a screen step gives a screen;
// nothing for any other value.
std::optional<std::pair<int, int>> screenPixels(const nlohmann::json& value);

// Reads a script: JSON Lines, blank and '#' lines skipped, an optional boot line first. Throws
// ScriptError naming the line for a line that is not a JSON object, is too long or too deeply
// nested, or has a bad boot member, and naming the script when it cannot be read.
Script loadScript(const std::filesystem::path& path);
// The same from a stream; path names the script and is the base of its relative paths.
Script readScript(std::istream& in, const std::filesystem::path& path);

}  // namespace pw
