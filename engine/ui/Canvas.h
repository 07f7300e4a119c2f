#pragma once
#include <glm/vec2.hpp>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"

namespace pw {

// The root of a UI tree, covering the screen. Its size in canvas units is the screen size
// divided by the scale factor of a canvas scaler on the same object.
class Canvas : public Component {
  public:
    int sortOrder = 0;

    glm::vec2 size() const;
    float scaleFactor() const;

    static void fields(FieldTable<Canvas>& t) { t.field("sortOrder", &Canvas::sortOrder); }
};

// Scales a canvas against a reference resolution, matching width (0), height (1) or a blend.
class CanvasScaler : public Component {
  public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;

    float scaleFactor(glm::vec2 screen) const;

    static void fields(FieldTable<CanvasScaler>& t) {
        t.field("referenceResolution", &CanvasScaler::referenceResolution)
            .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, kUnitRange);
    }
};

}  // namespace pw
