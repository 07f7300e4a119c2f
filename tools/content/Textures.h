#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace pw::content {

// The environment texture sets by index 0 to 5: ground, lower surfaces and water of each.
inline constexpr int kTextureSets = 6;
std::string groundTexture(int set);
std::string downTexture(int set);
std::string waterTexture(int set);

// Writes textures/NAME.png under root for the six sets and the brick, finish and block
// surfaces; returns the texture names written.
std::vector<std::string> writeTextures(const std::filesystem::path& root);

// The side of every texture picture, in pixels.
inline constexpr int kTextureSize = 256;

}  // namespace pw::content
