#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/SpriteRecipe.h"

namespace pw::content {

// The runner's eight looks, by sibling index: their colours (shared by the looks' materials and
// the shop icons) and their icon sprites "char_1" to "char_8".
inline constexpr int kLooks = 8;
Rgba lookColour(int look);
std::string charIcon(int look);

struct SpriteInfo {
    std::string name;
    int width = 0, height = 0;
};

// Writes every sprite picture to textures/sprites/NAME.png under root: the HUD's, each with its
// size in resources/Sprites/NAME.json, and the test adverts' and notice panels', at the sizes
// that the source asset root `assets` gives them. Returns what was drawn.
std::vector<SpriteInfo> writeSprites(const std::filesystem::path& root,
                                     const std::filesystem::path& assets);

}  // namespace pw::content
