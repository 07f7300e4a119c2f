#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace pw {

// Asset roots searched in order (an overlay root first, then the shipped assets). A resource
// path "A/B" is the file resources/A/B.json of the first root that has it.
class Resources {
  public:
    explicit Resources(std::vector<std::filesystem::path> roots = {});
    void addOverlay(const std::filesystem::path& root);
    // Makes the files of one root as they are first asked for (the page generates its content
    // so): when a file is missing below `root`, make(relative) may write root/relative and
    // answers whether it did.
    using FileMaker = std::function<bool(const std::string& relative)>;
    void makeOnDemand(const std::filesystem::path& root, FileMaker make);
    const std::vector<std::filesystem::path>& roots() const { return roots_; }

    // A file below the roots ("scenes/build.json"), from the first root that has it.
    std::optional<std::filesystem::path> find(const std::string& relative) const;
    std::optional<std::filesystem::path> findResource(const std::string& resourcePath) const;

    // Reads a JSON file of at most kMaxAssetBytes; throws AssetError naming the file when it is
    // no such file or does not parse.
    static constexpr std::uintmax_t kMaxAssetBytes = 16u << 20;
    static nlohmann::json readJson(const std::filesystem::path& file);
    // The resource's JSON, or nothing when no root has it.
    std::optional<nlohmann::json> loadResource(const std::string& resourcePath) const;
    // The resource paths of every asset in a resource folder, taken from the first root that has
    // the folder, in byte order of their file names.
    std::vector<std::string> listFolder(const std::string& resourceFolder) const;

    // A name for error messages: the file relative to its root.
    std::string displayName(const std::filesystem::path& file) const;

  private:
    std::vector<std::filesystem::path> roots_;
    std::filesystem::path madeRoot_;
    FileMaker make_;
};

}  // namespace pw
