#include "shell/CaptureFiles.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/Runtime.h"

namespace pw {
namespace {

struct RunFolder {
    std::uint64_t runtime = 0;
    std::filesystem::path path;
};

std::filesystem::path makeTemporaryFolder() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    std::string pattern = (base / "plankway-captures-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) return {};
    return std::filesystem::path(buffer.data());
}

}  // namespace

std::filesystem::path captureFolder(Runtime& runtime) {
    if (!runtime.platform().dataDir.empty()) return runtime.platform().dataDir;
    static RunFolder folder;
    if (folder.runtime != runtime.id()) folder = {runtime.id(), makeTemporaryFolder()};
    return folder.path;
}

std::string withinFolder(std::string name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        char& c = name[i];
        if (c == '/' || c == '\\' || c == '\0') c = '_';
        if (c == '.' && i + 1 < name.size() && name[i + 1] == '.') {
            c = '_';
            name[i + 1] = '_';
        }
    }
    return name;
}

}  // namespace pw
