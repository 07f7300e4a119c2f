#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pw::content {

// The seed that the build generates the levels with.
inline constexpr std::uint64_t kLevelSeed = 20260;

// How the generator writes its pictures: PNG, compact on disk, or TGA, fast to write and read
// (the page, which makes them as the game plays, keeps them only in memory).
enum class PictureFiles { Png, Tga };

// Every file the generator makes, by its path below the generated root ("scenes/Level7.json",
// "resources/HUD.json", "textures/water_2.png" or ".tga", "sounds/bg.wav"...), each made on its
// own: the build writes them all, the page each one when the game first asks for it. The source
// asset root `assets` gives the templates the levels copy and the sizes of the SDK's pictures.
class ContentFiles {
  public:
    explicit ContentFiles(const std::filesystem::path& assets, std::uint64_t seed = kLevelSeed,
                          PictureFiles pictures = PictureFiles::Png);

    // The relative paths of every file, in the order the build writes them.
    const std::vector<std::string>& names() const { return names_; }
    // Writes root/relative (and the folders above it); false, writing nothing, when the
    // generator makes no such file. Throws std::runtime_error naming a file it cannot write.
    bool make(const std::string& relative, const std::filesystem::path& root) const;

  private:
    using Maker = std::function<void(const std::filesystem::path& file)>;
    void add(std::string relative, Maker maker);

    std::vector<std::string> names_;
    std::map<std::string, Maker, std::less<>> makers_;
};

}  // namespace pw::content
