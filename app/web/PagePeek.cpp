#include "app/web/PagePeek.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/assets/ObjectWriter.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

// Whether a widget puts anything on the screen: an image that is not clear, a text with
// something to say.
bool drawn(const SceneObject& o) {
    const Image* image = o.getComponent<Image>();
    if (image && image->enabled() && image->color.a > 0.0f) return true;
    const Text* text = o.getComponent<Text>();
    return text && text->enabled() && !text->text.empty() && text->color.a > 0.0f;
}

// The active widgets below o that draw, each as its path and screen rectangle.
void drawnWidgets(const SceneObject& o, nlohmann::json& out) {
    if (!o.activeSelf()) return;
    if (o.getComponent<UiRect>() && drawn(o)) {
        UiRect::ScreenRect r = UiRect::screenRectOf(o);
        out.push_back({{"path", o.path()}, {"screenRect", {r.min.x, r.min.y, r.max.x, r.max.y}}});
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) drawnWidgets(*o.child(i), out);
}

}  // namespace

nlohmann::json peekGame(Runtime& rt, const std::string& what, const std::string& name) {
    if (what == "scene") {
        const Scene* s = rt.activeScene();
        if (!s) return nullptr;
        return {{"index", s->buildIndex}, {"name", s->name}, {"frame", rt.frame()}};
    }
    if (what == "store") return rt.store().all();
    if (what == "widgets") {
        nlohmann::json out = nlohmann::json::array();
        rt.forEachRoot([&out](const SceneObject& root) { drawnWidgets(root, out); });
        return out;
    }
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
