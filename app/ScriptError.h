#pragma once
#include <stdexcept>
#include <string>

namespace pw {

// A script line that cannot be carried out: names the script, the line and what is wrong.
class ScriptError : public std::runtime_error {
  public:
    ScriptError(const std::string& script, int line, const std::string& what)
        : std::runtime_error(script + ":" + std::to_string(line) + ": " + what) {}
};

}  // namespace pw
