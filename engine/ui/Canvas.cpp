#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace pw {

float Canvas::scaleFactor() const {
    auto* scaler = object().getComponent<CanvasScaler>();
    return scaler ? scaler->scaleFactor(runtime().platform().screenSize()) : 1.0f;
}

glm::vec2 Canvas::size() const {
    float f = scaleFactor();
    return f > 0.0f ? runtime().platform().screenSize() / f : runtime().platform().screenSize();
}

// The width and height ratios are blended in log space, so that matching halfway between a
// screen twice as wide and one half as high gives a factor of 1.
float CanvasScaler::scaleFactor(glm::vec2 screen) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f) {
        return 1.0f;
    }
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float f = std::exp2(w + (h - w) * m);
    if (minimumSize.x > 0.0f) f = std::min(f, screen.x / minimumSize.x);
    if (minimumSize.y > 0.0f) f = std::min(f, screen.y / minimumSize.y);
    return f;
}

}  // namespace pw
