/*
 * Names the kinds of file that a script or an output must not be, from one status query per call.
 */
#include "app/FileKind.h"

#include <system_error>

namespace pw {
namespace {

namespace fs = std::filesystem;

// Follows symbolic links, so a link to a folder counts as a folder. With the error code a missing
// path comes back as not_found instead of an exception.
fs::file_type typeAt(const fs::path& path) {
    std::error_code error;
    return fs::status(path, error).type();
}

std::optional<std::string> kindName(fs::file_type type) {
    switch (type) {
        case fs::file_type::none:
        case fs::file_type::not_found:
        case fs::file_type::regular:
            return std::nullopt;
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a FIFO";
        case fs::file_type::character:
        case fs::file_type::block:
            return "a device";
        case fs::file_type::socket:
            return "a socket";
        default:
            return "an unknown kind of file";
    }
}

}  // namespace

std::optional<std::string> notRegularFile(const fs::path& path) {
    return kindName(typeAt(path));
}

std::optional<std::string> notFileToWrite(const fs::path& path) {
    const fs::file_type type = typeAt(path);
    // Passed before kindName, which would call it a device; block devices are still refused.
    if (type == fs::file_type::character) return std::nullopt;
    return kindName(type);
}

}  // namespace pw
