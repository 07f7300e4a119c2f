/*
 * Keeps the fill amount within 0 to 1 and sizes the widget from its sprite; the field table sets
 * fill through the same clamping setter.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace pw {

void Image::setFillAmount(float fill) {
    fill_ = std::clamp(fill, 0.0f, 1.0f);
}

void Image::setNativeSize() {
    auto* rect = object().getComponent<UiRect>();
    glm::vec2 native = sprite.nativeSize();
    // Without a UiRect or a sprite name, the rectangle stays as it is.
    if (rect && !sprite.empty()) rect->setRectSize(native);
}

void Image::fields(FieldTable<Image>& t) {
    t.field("sprite", &Image::sprite)
        .dumpAs("sprite")
        .field("color", &Image::color, kUnitRange)
        .dumpAs("color")
        .property<float>(
            "fill", [](const Image& i) { return i.fillAmount(); },
            [](Image& i, float v) { i.setFillAmount(v); }, kUnitRange)
        .dumpAs("fill");
}

}  // namespace pw
