#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "tools/content/Picture.h"

namespace pw::content {

// A sprite picture: its name, its size in pixels and how it is drawn on a clear picture of
// that size.
struct SpriteRecipe {
    std::string name;
    int width = 0, height = 0;
    std::function<void(Picture&)> draw;
};

// A sprite's size as the source asset root gives it (resources/Sprites/NAME.json), for the
// pictures whose sizes the SDK's configuration owns; throws std::runtime_error naming the file
// when it is missing or holds no size.
SpriteRecipe sizedBySource(const std::filesystem::path& assets, std::string name,
                           std::function<void(Picture&)> draw);

// A colour from 8-bit channels.
constexpr Rgba fromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace pw::content
