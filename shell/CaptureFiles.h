#pragma once
#include <filesystem>
#include <string>

namespace pw {

class Runtime;

// Where the run's screen captures go: the data folder, or, for a run that keeps nothing on disk,
// a fresh temporary folder made once for the run. Empty when that folder cannot be made.
std::filesystem::path captureFolder(Runtime& runtime);

// The text with every path separator and every ".." replaced by underscores, so that it names a
// file inside its folder.
std::string withinFolder(std::string name);

}  // namespace pw
