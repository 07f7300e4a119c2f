#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/content/Picture.h"

namespace pw::content {

// The environment texture sets by index 0 to 5: ground, lower surfaces and water of each.
inline constexpr int kTextureSets = 6;
std::string groundTexture(int set);
std::string downTexture(int set);
std::string waterTexture(int set);

// A surface picture (textures/NAME.png) and how it is drawn.
struct TextureRecipe {
    std::string name;
    std::function<Picture()> draw;
};

// The six sets and the brick, finish and block surfaces.
std::vector<TextureRecipe> textureRecipes();

// The side of every texture picture, in pixels.
inline constexpr int kTextureSize = 256;

}  // namespace pw::content
