/*
 * Projects the followed point to the screen every frame and moves the widget's offset by however
 * far its pivot is from there. When there is nothing to follow or the point is not in front of the
 * camera, the children are switched off and the offset stays.
 */
#include "engine/ui/UiFollow.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/media/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace pw {
namespace {

float canvasScaleOf(const SceneObject& object) {
    // The search starts at the object itself, and the nearest canvas wins.
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (const auto* canvas = o->getComponent<Canvas>()) return canvas->scaleFactor();
    }
    return 1.0f;
}

}  // namespace

void UiFollow::onFrame() {
    auto* rect = object().getComponent<UiRect>();
    SceneObject* followed = target.get();
    const Camera* camera = Camera::main(runtime());
    if (!rect || !followed || !camera) {
        showChildren(false);
        return;
    }
    const glm::vec3 seen =
        camera->worldToScreenPoint(followed->transform().position() + worldOffset);
    showChildren(seen.z > 0.0f);
    if (seen.z <= 0.0f) return;
    const UiRect::ScreenRect now = rect->screenRect();
    const glm::vec2 pivot = now.min + (now.max - now.min) * rect->pivot;
    const float scale = canvasScaleOf(object());
    // The gap is in pixels but offset is in canvas units: 100 pixels at scale 2 adds 50.
    if (scale > 0.0f) rect->offset += (glm::vec2(seen) - pivot) / scale;
}

void UiFollow::showChildren(bool shown) {
    // Acts only on a change, so a child switched by other code keeps its state until then.
    if (shown == shown_) return;
    shown_ = shown;
    SceneObject& self = object();
    for (std::size_t i = 0; i < self.childCount(); ++i) self.child(i)->setActive(shown);
}

}  // namespace pw
