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

// The HUD's sprite pictures (textures/sprites/NAME.png), each with a size resource
// (resources/Sprites/NAME.json) that the generator writes too.
std::vector<SpriteRecipe> hudSprites();
// The test adverts' and notice panels' pictures, at the sizes that the source asset root
// `assets` gives them (the SDK's configuration owns those size resources).
std::vector<SpriteRecipe> sdkSprites(const std::filesystem::path& assets);

}  // namespace pw::content
