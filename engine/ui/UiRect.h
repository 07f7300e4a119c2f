#pragma once
#include <glm/vec2.hpp>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"

namespace pw {

// The rectangle of a UI widget inside its parent's: anchors (fractions of the parent), a pivot,
// an offset of the pivot from the anchors and a size added to the anchored span.
class UiRect : public Component {
  public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 offset{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};

    // Width and height in canvas units.
    glm::vec2 rectSize() const;
    // Sets the size so that the rectangle is exactly w × h.
    void setRectSize(glm::vec2 wh);
    // The parent's rectangle size (the canvas size at the top).
    glm::vec2 parentSize() const;

    // Where the rectangle lies on the screen, in pixels from the bottom-left corner.
    struct ScreenRect {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 center() const { return (min + max) * 0.5f; }
        bool contains(glm::vec2 p) const {
            return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
        }
    };
    ScreenRect screenRect() const;
    // The screen rectangle of an object inside a canvas: its own UiRect's, or, for an object
    // without one, its nearest ancestor's (the whole screen at the top).
    static ScreenRect screenRectOf(const SceneObject& object);

    static void fields(FieldTable<UiRect>& t);
};

}  // namespace pw
