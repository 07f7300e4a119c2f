#include "app/autopilot/Autopilot.h"

#include <cmath>
#include <numbers>

#include "app/autopilot/RouteSteering.h"
#include "engine/core/Runtime.h"
#include "platform/InputFeed.h"
#include "race/PlayerScript.h"

namespace pw {
namespace {

// Its numbers are a stream of their own, so that they leave the game's draws as they are.
constexpr std::uint64_t kOwnStream = 0x5eed'a070'911e'7ull;
// It touches down low in the screen's middle.
constexpr float kTouchHeight = 0.25f;

glm::vec2 ground(const glm::vec3& p) {
    return {p.x, p.z};
}

}  // namespace

Autopilot::Autopilot(Runtime& runtime, std::uint64_t seed)
    : rt_(runtime), random_(seed ^ kOwnStream), presser_(runtime, random_) {}

Autopilot::~Autopilot() = default;

std::optional<Autopilot::Mode> Autopilot::modeNamed(const std::string& name) {
    if (name == "off") return Mode::Off;
    if (name == "steer") return Mode::Steer;
    if (name == "full") return Mode::Full;
    return std::nullopt;
}

void Autopilot::setMode(Mode mode) {
    if (mode == Mode::Off) lift();
    mode_ = mode;
}

void Autopilot::beforeFrame() {
    if (mode_ == Mode::Off) return;
    steer();
    if (mode_ == Mode::Full) presser_.beforeFrame();
}

// The finger stays down from the moment a runner stands in the level until its run is over.
void Autopilot::steer() {
    SceneObject* runner = runner_.get();
    if (!runner) runner = rt_.find("Player");
    PlayerScript* script = runner ? runner->getComponent<PlayerScript>() : nullptr;
    if (!script || !runner->activeInHierarchy() || script->hasEnded()) {
        lift();
        return;
    }
    if (!(ObjectRef(runner) == runner_)) startRoute(*runner);
    Input& input = rt_.input();
    if (!held_) {
        const Platform& screen = rt_.platform();
        finger_ = {screen.screenWidth * 0.5f, screen.screenHeight * kTouchHeight};
        input.queuePointerPosition(finger_);
        input.queuePointer(true);
        held_ = true;
    }
    float widths = 0.0f;
    // While an advert holds the game nothing moves, and a player waits for it with the finger
    // still.
    if (script->hasStarted() && rt_.time().timeScale() > 0.0) {
        glm::vec3 forward = runner->transform().forward();
        auto heading =
            static_cast<float>(std::atan2(forward.x, forward.z) * 180.0 / std::numbers::pi);
        widths = steering_->drag(ground(runner->transform().position()), heading,
                                 rt_.time().realDeltaTime());
    }
    // The finger's move as the window's input turns it into "Mouse X".
    input.setAxis("Mouse X", widths * InputFeed::kAxisPerWidth);
    finger_.x += widths * static_cast<float>(rt_.platform().screenWidth);
    input.queuePointerPosition(finger_);
}

void Autopilot::lift() {
    if (!held_) return;
    rt_.input().queuePointer(false);
    rt_.input().setAxis("Mouse X", 0.0f);
    held_ = false;
}

void Autopilot::startRoute(SceneObject& runner) {
    runner_ = &runner;
    std::vector<glm::vec2> points;
    if (SceneObject* route = rt_.find("AutopilotRoute")) {
        for (std::size_t i = 0; i < route->childCount(); ++i)
            points.push_back(ground(route->child(i)->transform().position()));
    }
    steering_ = std::make_unique<RouteSteering>(ground(runner.transform().position()),
                                                std::move(points), random_);
}

}  // namespace pw
