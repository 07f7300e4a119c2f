/*
 * Works out a widget's rectangle in canvas units (rectSize) and in screen pixels (screenRect).
 * Both climb the parents on each call and store nothing, so a change to an ancestor shows at once.
 * screenRect and screenRectOf call each other up the tree until they reach a canvas or an object
 * without a parent, which stands for the whole screen.
 */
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
    // Anchors then span nothing, and rectSize comes down to size alone.
    return {0.0f, 0.0f};
}

glm::vec2 UiRect::rectSize() const {
    if (auto* canvas = object().getComponent<Canvas>()) return canvas->size();
    return parentSize() * (anchorMax - anchorMin) + size;
}

void UiRect::setRectSize(glm::vec2 wh) {
    // The inverse of rectSize: in a parent 400 wide with anchors 0 and 1, a wanted width of 300
    // makes size.x -100.
    size = wh - parentSize() * (anchorMax - anchorMin);
}

namespace {

float canvasScale(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (auto* canvas = o->getComponent<Canvas>()) return canvas->scaleFactor();
    }
    return 1.0f;
}

}  // namespace

UiRect::ScreenRect UiRect::screenRectOf(const SceneObject& object) {
    if (object.getComponent<Canvas>() || !object.parent()) {
        return {{0.0f, 0.0f}, object.runtime().platform().screenSize()};
    }
    if (auto* rect = object.getComponent<UiRect>()) return rect->screenRect();
    return screenRectOf(*object.parent());
}

// Anchors span a part of the parent's rectangle; the pivot sits at the offset from the point of
// that span the pivot names, and the rectangle grows around the pivot by the span plus the size.
UiRect::ScreenRect UiRect::screenRect() const {
    const SceneObject& self = object();
    if (self.getComponent<Canvas>() || !self.parent()) return screenRectOf(self);
    ScreenRect parent = screenRectOf(*self.parent());
    float scale = canvasScale(self);
    glm::vec2 span = parent.max - parent.min;
    // The span is already in pixels, so only size and offset are scaled. In a parent from 0 to
    // 1000 with anchors and pivot at 0.5, size 100, offset 10 and scale 2, the width is 200, the
    // pivot lands at 520 and the rectangle runs from 420 to 620.
    glm::vec2 wh = span * (anchorMax - anchorMin) + size * scale;
    glm::vec2 anchorPoint = parent.min + span * (anchorMin + (anchorMax - anchorMin) * pivot);
    glm::vec2 pivotPoint = anchorPoint + offset * scale;
    glm::vec2 min = pivotPoint - wh * pivot;
    return {min, min + wh};
}

void UiRect::fields(FieldTable<UiRect>& t) {
    t.field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("offset", &UiRect::offset)
        .field("size", &UiRect::size);
}

}  // namespace pw
