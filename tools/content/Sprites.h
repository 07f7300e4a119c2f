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

// Writes every sprite picture (the HUD's, the test adverts' and the notice panels') to
// textures/sprites/NAME.png and its size to resources/Sprites/NAME.json; returns what was
// written.
std::vector<SpriteInfo> writeSprites(const std::filesystem::path& root);

}  // namespace pw::content
