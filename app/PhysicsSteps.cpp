#include "app/PhysicsSteps.h"

#include <stdexcept>

#include "app/ScenarioRunner.h"
#include "app/StepTable.h"
#include "engine/media/Camera.h"

namespace pw {
namespace {

using Json = nlohmann::json;

// The pointer goes down at the start of the next frame where the main camera sees the object.
void tapStep(const Json& step, ScenarioRunner& r) {
    const Json& v = step["tap"];
    if (!v.is_string()) throw std::invalid_argument("'tap' must be an object name");
    std::string name = v.get<std::string>();
    Runtime& rt = r.runtime();
    SceneObject* target = rt.findFirst([&name](SceneObject& o) { return o.pathEndsWith(name); });
    if (!target) throw std::invalid_argument("no active object '" + name + "'");
    Camera* camera = Camera::main(rt);
    if (!camera)
        throw std::invalid_argument(
            "no main camera: no active object tagged MainCamera has a camera");
    glm::vec3 screen = camera->worldToScreenPoint(target->transform().position());
    if (screen.z <= 0.0f)
        throw std::invalid_argument("object '" + name + "' is behind the main camera");
    rt.input().queuePointerPosition({screen.x, screen.y});
    rt.input().queuePointer(true);
}

}  // namespace

void addPhysicsSteps(StepTable& table) {
    table.add("tap", {}, tapStep);
}

}  // namespace pw
