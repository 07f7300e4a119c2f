#pragma once
#include <cstdint>
#include <filesystem>

#include "tools/content/ContentFiles.h"

namespace pw::content {

// Writes everything the build generates into `out` (laid out like assets/): the 51 level scenes,
// the HUD template, the textures, the sprites, the sounds and the home-screen icons. `assets` is
// the source asset root, for the templates the levels copy.
void generateContent(const std::filesystem::path& assets, const std::filesystem::path& out,
                     std::uint64_t seed = kLevelSeed);

}  // namespace pw::content
