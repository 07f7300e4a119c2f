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
// A minimum size (0: none, per axis) keeps the canvas at least that large in canvas units: on
// a screen where the matched scale would leave it smaller (a landscape window, a very narrow
// screen), the canvas is scaled down further, so that a layout made for that size still fits.
class CanvasScaler : public Component {
  public:
    // A minimum size in canvas units: 0 (none) up to far beyond any screen.
    static constexpr FieldRange kMinimumSizeRange{0.0, 1e5};

    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    glm::vec2 minimumSize{0.0f, 0.0f};

    float scaleFactor(glm::vec2 screen) const;

    static void fields(FieldTable<CanvasScaler>& t) {
        t.field("referenceResolution", &CanvasScaler::referenceResolution)
            .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight, kUnitRange)
            .field("minimumSize", &CanvasScaler::minimumSize, kMinimumSizeRange);
    }
};

}  // namespace pw
