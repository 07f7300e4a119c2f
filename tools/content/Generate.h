#pragma once
#include <cstdint>
#include <filesystem>

namespace pw::content {

// The seed that the build generates the levels with.
inline constexpr std::uint64_t kLevelSeed = 20260;

// Writes everything the build generates into `out` (laid out like assets/): the 51 level scenes,
// the HUD template, the textures, the HUD's sprites and the sounds. `assets` is the source
// asset root, for the templates the levels copy.
void generateContent(const std::filesystem::path& assets, const std::filesystem::path& out,
                     std::uint64_t seed = kLevelSeed);

}  // namespace pw::content
