#include "app/autopilot/Autopilot.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "app/autopilot/BrickSeeker.h"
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

Autopilot::Autopilot(Runtime& runtime, std::uint64_t seed, PlayerModel model)
    : rt_(runtime),
      model_(std::move(model)),
      random_(seed ^ kOwnStream),
      finger_(runtime),
      presser_(runtime, random_) {}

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
        const Transform& at = std::as_const(*runner).transform();
        glm::vec3 forward = at.forward();
        auto heading =
            static_cast<float>(std::atan2(forward.x, forward.z) * 180.0 / std::numbers::pi);
        double seconds = rt_.time().realDeltaTime();
        const RouteSteering::Sighting& seen =
            steering_->look(ground(at.position()), heading, seconds);
        SceneObject* stack = script->_CollectBrickPos.get();
        int carried = stack ? static_cast<int>(stack->childCount()) : 0;
        widths =
            steering_->steer(seconds, seeker_->target(seen.at, seen.heading, script->currentSpeed(),
                                                      steering_->lookAhead(), carried));
    }
    finger_.drag(widths);
}

void Autopilot::startRoute(SceneObject& runner) {
    runner_ = &runner;
    std::vector<glm::vec2> points;
    if (SceneObject* route = rt_.find("AutopilotRoute")) {
        for (std::size_t i = 0; i < route->childCount(); ++i)
            points.push_back(ground(std::as_const(*route->child(i)).transform().position()));
    }
    steering_ = std::make_unique<RouteSteering>(
        ground(std::as_const(runner).transform().position()), points, model_, random_);
    seeker_ = std::make_unique<BrickSeeker>(rt_, std::move(points), model_, random_);
}

}  // namespace pw
