#include "app/PhysicsSteps.h"

#include "app/ScenarioRunner.h"
#include "app/StepMembers.h"
#include "app/StepTable.h"
#include "engine/media/Camera.h"

namespace pw {
namespace {

// The pointer goes down at the start of the next frame where the main camera sees the object.
void tapStep(const Json& step, ScenarioRunner& r) {
    std::string name = stepText(step, "tap");
    Runtime& rt = r.runtime();
    SceneObject* target = rt.findFirst([&name](SceneObject& o) { return o.pathEndsWith(name); });
    if (!target) badStep("no active object " + quote(name));
    Camera* camera = Camera::main(rt);
    if (!camera) badStep("no main camera: no active object tagged MainCamera has a camera");
    glm::vec3 screen = camera->worldToScreenPoint(target->transform().position());
    if (screen.z <= 0.0f) badStep("object " + quote(name) + " is behind the main camera");
    rt.input().queuePointerPosition({screen.x, screen.y});
    rt.input().queuePointer(true);
}

}  // namespace

void addPhysicsSteps(StepTable& table) {
    table.add("tap", {}, tapStep);
}

}  // namespace pw
