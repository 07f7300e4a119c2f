#pragma once
#include <filesystem>
#include <functional>
#include <istream>
#include <stdexcept>
#include <string>

#include "engine/assets/JsonInput.h"

namespace pw {

// A trace that cannot be read: names the file, the line (0 for the file as a whole) and what is
// wrong.
class UnreadableTrace : public std::runtime_error {
  public:
    UnreadableTrace(const std::string& file, std::size_t line, const std::string& what)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + what) {}
};

// The longest line a trace may hold (a scene dump is the longest event).
inline constexpr std::size_t kMaxTraceLine = std::size_t{64} << 20;

// Reads the trace's events in order and hands each to `take`, which may throw TraceFault for a
// member it cannot read. Every line must be a JSON object with a frame "f" and a kind "ev";
// blank lines are skipped. Throws UnreadableTrace naming the line.
void readTrace(std::istream& in, const std::string& name,
               const std::function<void(const Json&)>& take);
void readTraceFile(const std::filesystem::path& path, const std::function<void(const Json&)>& take);

}  // namespace pw
