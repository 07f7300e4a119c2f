#pragma once
#include <stdexcept>
#include <string>

namespace pw {

// A script line that cannot be carried out: names the script, the line (0 for the script as a
// whole) and what is wrong.
class ScriptError : public std::runtime_error {
  public:
    ScriptError(const std::string& script, int line, const std::string& what)
        : std::runtime_error(script + (line > 0 ? ":" + std::to_string(line) : "") + ": " + what) {}
};

}  // namespace pw
