#include "app/autopilot/Autopilot.h"

#include <cmath>
#include <numbers>

#include "app/autopilot/RouteSteering.h"
#include "engine/core/Runtime.h"
#include "race/PlayerScript.h"

namespace pw {
namespace {

// Its numbers are a stream of their own, so that they leave the game's draws as they are.
constexpr std::uint64_t kOwnStream = 0x5eed'a070'911e'7ull;

glm::vec2 ground(const glm::vec3& p) {
    return {p.x, p.z};
}

}  // namespace

Autopilot::Autopilot(Runtime& runtime, std::uint64_t seed)
    : rt_(runtime), random_(seed ^ kOwnStream), finger_(runtime), presser_(runtime, random_) {}

Autopilot::~Autopilot() = default;

std::optional<Autopilot::Mode> Autopilot::modeNamed(const std::string& name) {
    if (name == "off") return Mode::Off;
    if (name == "steer") return Mode::Steer;
    if (name == "full") return Mode::Full;
    return std::nullopt;
}

void Autopilot::setMode(Mode mode) {
    if (mode == Mode::Off) finger_.lift();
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
        finger_.lift();
        return;
    }
    if (!(ObjectRef(runner) == runner_)) startRoute(*runner);
    finger_.press();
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
    finger_.drag(widths);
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
