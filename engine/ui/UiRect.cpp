#include "engine/ui/UiRect.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace pw {

glm::vec2 UiRect::parentSize() const {
    SceneObject* parent = object().parent();
    if (!parent) {
        return runtime().platform().screenSize();
    }
    if (auto* canvas = parent->getComponent<Canvas>()) return canvas->size();
    if (auto* rect = parent->getComponent<UiRect>()) return rect->rectSize();
    return {0.0f, 0.0f};
}

glm::vec2 UiRect::rectSize() const {
    if (auto* canvas = object().getComponent<Canvas>()) return canvas->size();
    return parentSize() * (anchorMax - anchorMin) + size;
}

void UiRect::setRectSize(glm::vec2 wh) {
    size = wh - parentSize() * (anchorMax - anchorMin);
}

void UiRect::fields(FieldTable<UiRect>& t) {
    t.field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("offset", &UiRect::offset)
        .field("size", &UiRect::size);
}

}  // namespace pw
