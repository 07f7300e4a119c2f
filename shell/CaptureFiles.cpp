#include "shell/CaptureFiles.h"

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

namespace pw {
namespace {

// The temporary folder of the latest run that asked for one. It goes, with its captures, when
// a later run asks for its own or when the program ends: a run without a data folder keeps
// nothing on disk.
struct RunFolder {
    std::uint64_t runtime = 0;
    std::filesystem::path path;

    RunFolder() = default;
    RunFolder(std::uint64_t runtime, std::filesystem::path path)
        : runtime(runtime), path(std::move(path)) {}
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    RunFolder& operator=(RunFolder&& other) noexcept {
        std::swap(runtime, other.runtime);
        std::swap(path, other.path);
        return *this;
    }
    ~RunFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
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
    if (folder.runtime != runtime.id()) folder = RunFolder(runtime.id(), makeTemporaryFolder());
    return folder.path;
}

std::string withinFolder(std::string name) {
    for (char& c : name) {
        if (c == '/' || c == '\\' || c == '\0') c = '_';
    }
    return name;
}

}  // namespace pw
