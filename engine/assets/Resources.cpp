/*
 * Finds, lists and loads JSON files across an ordered list of root folders, where the first root
 * that has a match wins. Lookup by name yields a path or nothing, while reading a path yields a
 * value or throws an AssetError with the reason. One root can have files produced on request
 * during a lookup.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonInput.h"

namespace pw {

namespace fs = std::filesystem;

Resources::Resources(std::vector<fs::path> roots) : roots_(std::move(roots)) {}

void Resources::addOverlay(const fs::path& root) {
    // Put in front, so an overlay hides files of the same name in the roots before it, and the
    // latest overlay comes first.
    roots_.insert(roots_.begin(), root);
}

void Resources::makeOnDemand(const fs::path& root, FileMaker make) {
    madeRoot_ = root;
    make_ = std::move(make);
}

std::optional<fs::path> Resources::find(const std::string& relative) const {
    // Refuses any name with two dots in a row, even one like "a..b".
    if (relative.find("..") != std::string::npos) return std::nullopt;
    for (const fs::path& root : roots_) {
        fs::path candidate = root / relative;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate;
        // The maker is asked only when its root's turn comes and the file is absent, so a match in
        // an earlier root prevents the call. The file is tested again because success counts only
        // if it now exists.
        if (make_ && root == madeRoot_ && make_(relative) && fs::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<fs::path> Resources::findResource(const std::string& resourcePath) const {
    return find("resources/" + resourcePath + ".json");
}

nlohmann::json Resources::readJson(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) throw AssetError(file.string(), "", "is not a file");
    // On failure file_size returns the largest uintmax_t, so such a file is refused here too.
    if (fs::file_size(file, ec) > kMaxAssetBytes) {
        throw AssetError(file.string(), "",
                         "larger than " + std::to_string(kMaxAssetBytes >> 20) + " MiB");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(file.string(), "", "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // An empty file does not set badbit, so it passes here and parseJson reports it as invalid.
    if (in.bad()) throw AssetError(file.string(), "", "cannot be read");
    std::string error;
    std::optional<Json> value = parseJson(text.str(), error);
    if (!value) throw AssetError(file.string(), "", error);
    return std::move(*value);
}

std::optional<nlohmann::json> Resources::loadResource(const std::string& resourcePath) const {
    auto file = findResource(resourcePath);
    if (!file) return std::nullopt;
    return readJson(*file);
}

// The first root that has the folder supplies the whole list, even an empty one; later roots are
// not merged in. The names keep the folder and lose ".json", so "levels/" yields entries like
// "levels/a" that findResource accepts.
std::vector<std::string> Resources::listFolder(const std::string& resourceFolder) const {
    std::string folder = resourceFolder;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    if (folder.find("..") != std::string::npos) return {};
    for (const fs::path& root : roots_) {
        fs::path dir = root / "resources" / folder;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        // In byte order of the file names, extension included ("a-b.json" before "a.json").
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                files.push_back(entry.path().filename().string());
            }
        }
        std::sort(files.begin(), files.end());
        std::vector<std::string> names;
        for (const std::string& file : files) {
            names.push_back(folder + "/" + file.substr(0, file.size() - 5));
        }
        return names;
    }
    return {};
}

std::string Resources::displayName(const fs::path& file) const {
    for (const fs::path& root : roots_) {
        auto rel = file.lexically_relative(root);
        // A file outside the root gives a path that starts with "..", so the next root is tried.
        // With root /game, /game/resources/a.json is shown as resources/a.json.
        if (!rel.empty() && rel.native()[0] != '.') return rel.string();
    }
    return file.string();
}

}  // namespace pw
