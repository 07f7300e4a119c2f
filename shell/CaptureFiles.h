#pragma once
#include <filesystem>
#include <string>

namespace pw {

class Runtime;

// Where the run's screen captures go: the data folder, or, for a run that keeps nothing on disk,
// a fresh temporary folder made once for the run and removed with its captures when a later run
// makes its own or the program ends. Empty when that folder cannot be made.
std::filesystem::path captureFolder(Runtime& runtime);

// The text with every path separator (and NUL, which no file name holds) replaced by an
// underscore, so that it names a file inside its folder. Dots stay: the name the captures are
// given always has more after it, so it is never "." or "..".
std::string withinFolder(std::string name);

}  // namespace pw
