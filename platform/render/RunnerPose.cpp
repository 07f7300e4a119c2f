/*
 * Poses a simple figure of capsules and a sphere by computing one matrix for each body part,
 * without keeping state between calls. The controls come from the animator, runnerCadence() turns
 * them into a gait speed, and poseRunner() places the parts for a given phase and clock. Advancing
 * the phase is left to the caller.
 */
#include "platform/render/RunnerPose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/media/Animator.h"

namespace pw {
namespace {

// The hip height less the leg length gives -1, the ground level of the figure's frame.
constexpr float kHipY = -0.1f;
constexpr float kLegLength = 0.9f;
constexpr float kShoulderY = 0.55f;
constexpr float kArmLength = 0.7f;
constexpr float kLimbWidth = 0.2f;

// A limb hanging from a joint, swung forward (towards +z) by `forward` radians and out to the
// side by `out` radians.
glm::mat4 limb(glm::vec3 joint, float length, float forward, float out) {
    // Read from the last step back: the capsule is sized, lowered so that its top meets the joint,
    // swung, then turned outwards. The unit capsule is 2 tall, hence half the length as scale.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), joint);
    m = glm::rotate(m, out, glm::vec3(0, 0, 1));
    m = glm::rotate(m, -forward, glm::vec3(1, 0, 0));
    m = glm::translate(m, glm::vec3(0, -length * 0.5f, 0));
    return glm::scale(m, glm::vec3(kLimbWidth, length * 0.5f, kLimbWidth));
}

}  // namespace

RunnerControls RunnerControls::from(const Animator* a) {
    RunnerControls c;
    if (!a) return c;
    c.runningSpeed = a->getFloat("RunningSpeed");
    c.hasPlanks = a->getBool("HasPlanks");
    c.inJump = a->getBool("InJump");
    c.win = a->getBool("Win") || a->isTriggerSet("Win");
    c.idle = a->getBool("idle") || a->isTriggerSet("idle");
    return c;
}

float runnerCadence(const RunnerControls& c) {
    if (c.win || c.idle || c.inJump) return 0.0f;
    float speed = std::max(c.runningSpeed, 0.0f);
    // Speed 5 gives 1.55 cycles a second; from 10 upwards it stays at 2.3.
    return speed <= 0.01f ? 0.0f : 0.8f + std::min(speed, 10.0f) * 0.15f;
}

std::array<RunnerPart, kRunnerParts> poseRunner(const RunnerControls& c, float phase,
                                                float seconds) {
    // One phase unit is a full stride. Arms swing against the leg on their side, and the absolute
    // value below makes the body rise twice a stride.
    float swing = std::sin(phase * glm::two_pi<float>());
    bool running = runnerCadence(c) > 0.0f;
    float legSwing = running ? 0.7f * swing : 0.0f;
    float armSwing = running ? -0.6f * swing : 0.0f;
    float bob = running ? 0.05f * std::abs(swing) : 0.0f;
    float lean = running ? 0.12f : 0.0f;
    float armOut = 0.08f;
    float leftArm = armSwing, rightArm = -armSwing;
    float leftLeg = legSwing, rightLeg = -legSwing;
    // Later cases override earlier ones: a jump replaces the carrying arms, and a win replaces the
    // arms again but keeps the jump's legs.
    if (c.hasPlanks) {
        // Both hands up behind the head, holding the stack on the back.
        leftArm = rightArm = 3.5f;
        armOut = 0.35f;
    }
    if (c.inJump) {
        leftLeg = 0.9f;
        rightLeg = -0.4f;
        leftArm = rightArm = -0.5f;
        armOut = 0.6f;
    }
    if (c.win) {
        bob = 0.12f * std::abs(std::sin(seconds * 6.0f));
        leftArm = rightArm = glm::pi<float>() * 0.95f;
        armOut = 0.25f;
    } else if (c.idle || !running) {
        armOut += 0.03f * std::sin(seconds * 2.0f);
    }
    glm::mat4 body = glm::translate(glm::mat4(1.0f), glm::vec3(0, bob, 0));
    body = glm::rotate(body, lean, glm::vec3(1, 0, 0));
    std::array<RunnerPart, kRunnerParts> parts;
    parts[0].local = body * glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.25f, 0)),
                                       glm::vec3(0.5f, 0.4f, 0.32f));
    parts[1].local =
        body * glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.8f, 0)), glm::vec3(0.42f));
    parts[1].head = true;
    parts[2].local = body * limb({-0.33f, kShoulderY, 0}, kArmLength, leftArm, -armOut);
    parts[3].local = body * limb({0.33f, kShoulderY, 0}, kArmLength, rightArm, armOut);
    // The legs share the bob but not the lean, so they stay under the figure while the torso tips
    // forward.
    glm::mat4 hips = glm::translate(glm::mat4(1.0f), glm::vec3(0, bob, 0));
    parts[4].local = hips * limb({-0.13f, kHipY, 0}, kLegLength, leftLeg, 0.0f);
    parts[5].local = hips * limb({0.13f, kHipY, 0}, kLegLength, rightLeg, 0.0f);
    return parts;
}

}  // namespace pw
