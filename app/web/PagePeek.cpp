#include "app/web/PagePeek.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/assets/ObjectWriter.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiRect.h"

namespace pw {
namespace {

// The heading is the world rotation about the vertical, in degrees; a widget's rectangle is in
// screen pixels from the bottom left, [minX, minY, maxX, maxY].
nlohmann::json describeObject(Runtime& rt, const SceneObject& o) {
    nlohmann::json out = ObjectWriter::describe(o, rt.registry());
    glm::vec3 forward = o.transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    out["heading"] = glm::degrees(std::atan2(forward.x, forward.z));
    if (o.getComponent<UiRect>()) {
        UiRect::ScreenRect r = UiRect::screenRectOf(o);
        out["screenRect"] = {r.min.x, r.min.y, r.max.x, r.max.y};
    }
    return out;
}

}  // namespace

nlohmann::json peekGame(Runtime& rt, const std::string& what, const std::string& name) {
    if (what == "scene") {
        const Scene* s = rt.activeScene();
        if (!s) return nullptr;
        return {{"index", s->buildIndex}, {"name", s->name}, {"frame", rt.frame()}};
    }
    if (what == "store") return rt.store().all();
    if (what == "pointer") {
        const Input& in = rt.input();
        return {{"position", {in.pointerPosition().x, in.pointerPosition().y}},
                {"held", in.pointerHeld()},
                {"Mouse X", in.axis("Mouse X")}};
    }
    if (what == "object") {
        SceneObject* o = rt.findAny(name);
        return o ? describeObject(rt, *o) : nlohmann::json(nullptr);
    }
    return nullptr;
}

}  // namespace pw
