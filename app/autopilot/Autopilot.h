#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "app/Finger.h"
#include "app/autopilot/HudPresser.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace pw {

class RouteSteering;
class Runtime;

// The built-in player: an input source, nothing more. Steering, it holds the pointer down and
// drags "Mouse X" each frame to keep the runner on the level's "AutopilotRoute" (the points
// are that object's children, in order), through the engine's input as a finger does; in full
// mode it also presses the HUD's buttons. Its draws (reaction time, aim, pauses, thinking)
// come from its own numbers, seeded from the run's seed.
class Autopilot {
  public:
    enum class Mode { Off, Steer, Full };

    Autopilot(Runtime& runtime, std::uint64_t seed);
    ~Autopilot();

    // The mode of a script step or command line: "off", "steer" or "full"; none for others.
    static std::optional<Mode> modeNamed(const std::string& name);

    void setMode(Mode mode);
    Mode mode() const { return mode_; }

    // Queues the next frame's input and presses what is due; call before each frame.
    void beforeFrame();

  private:
    void steer();
    void startRoute(SceneObject& runner);

    Runtime& rt_;
    Random random_;
    Mode mode_ = Mode::Off;
    ObjectRef runner_;
    std::unique_ptr<RouteSteering> steering_;
    Finger finger_;
    HudPresser presser_;
};

}  // namespace pw
