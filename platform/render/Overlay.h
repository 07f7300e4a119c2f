#pragma once
#include <glm/vec2.hpp>

namespace pw {

class Painter;

// Something the platform draws above the game (the simulated network's adverts), in screen
// pixels, and that may take the pointer before the game sees it.
class Overlay {
  public:
    virtual ~Overlay() = default;
    virtual void draw(Painter& painter, glm::vec2 screen, float rasterScale) = 0;
    // True when the overlay takes a press at that point (the game does not see it).
    virtual bool press(glm::vec2 point, glm::vec2 screen) = 0;
    // True while it covers the game, so that no press reaches it.
    virtual bool covers() const = 0;
};

}  // namespace pw
