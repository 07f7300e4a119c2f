#pragma once
#include <array>
#include <glm/mat4x4.hpp>

namespace pw {

class Animator;

// The animation controller's parameters that pose the runner figure.
struct RunnerControls {
    float runningSpeed = 0.0f;
    bool hasPlanks = false;
    bool inJump = false;
    bool win = false;
    bool idle = false;

    // Read from a controller ("RunningSpeed", "HasPlanks", "InJump", "Win", "idle"); a bool or a
    // fired trigger counts for the last two. All at rest without a controller.
    static RunnerControls from(const Animator* animator);
};

// One body part of the figure: a transform of the unit capsule (limbs, body) or sphere (head)
// in the figure's frame (2 tall, feet at y = -1, facing +z).
struct RunnerPart {
    glm::mat4 local{1.0f};
    bool head = false;
};

inline constexpr int kRunnerParts = 6;

// Gait cycles per second for the controls: faster with the running speed, none at rest.
float runnerCadence(const RunnerControls& controls);
// The figure at a point of its gait cycle (`phase`, in cycles) and of the clock (`seconds`,
// for the idle sway and the win bounce).
std::array<RunnerPart, kRunnerParts> poseRunner(const RunnerControls& controls, float phase,
                                                float seconds);

}  // namespace pw
