#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace pw {

// What stands at path when it is there but cannot be read as a script ("a folder", "a FIFO",
// "a device", "a socket", ...), for messages; nothing for a regular file or for nothing at all.
// Reading a FIFO waits for a writer, and a device such as /dev/zero may never end.
std::optional<std::string> notRegularFile(const std::filesystem::path& path);

// The same for a file to write, where a character device (/dev/null, a terminal's /dev/stdout)
// is fine too. A FIFO is refused: opening it waits until something reads it.
std::optional<std::string> notFileToWrite(const std::filesystem::path& path);

}  // namespace pw
