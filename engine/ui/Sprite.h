#pragma once
#include <glm/vec2.hpp>
#include <string>

namespace pw {

// A picture by name; its pixel size comes from the resource "Sprites/NAME" when asked for.
struct Sprite {
    std::string name;

    bool empty() const { return name.empty(); }
    // {width, height} in pixels; zero when the sprite is unknown.
    glm::vec2 nativeSize() const;
};

}  // namespace pw
