/*
 * Steps a small physics world and checks how rigid bodies fall, take impulses and moves, and stay
 * in line with their scene objects. Tests build objects with the fixture's helpers, give their
 * commands, run steps() and then compare positions, velocities and what a downward ray hits. A
 * step lasts 0.02 s, and the expected numbers rest on that.
 */
#include <cmath>
#include <limits>

#include "tests/physics/PhysicsFixture.h"

namespace pw::test {
namespace {

using Bodies = PhysicsFixture;

// Moves its body along its own forward direction every physics step, as a runner does.
class Walker : public Component {
  public:
    float speed = 10.0f;

  protected:
    void onPhysics() override {
        // At the default speed a step covers 10 * 0.02 = 0.2.
        float d = static_cast<float>(runtime().time().deltaTime());
        object().getComponent<Rigidbody>()->movePosition(transform().position() +
                                                         transform().forward() * speed * d);
    }
};

TEST_F(Bodies, FallUnderGravityAndComeToRestOnABox) {
    // The box is 1 high and centred at -0.5, so its top lies at y = 0 and the ball comes to rest
    // with its centre at 0.5.
    box(object("Ground", {0, -0.5f, 0}), {10, 1, 10});
    Rigidbody& body = ball("Ball", {0, 5, 0});
    steps(10);
    // Semi-implicit Euler: after n steps the fall is g dt^2 n(n+1)/2.
    EXPECT_NEAR(body.transform().position().y, 5.0f - 9.81f * 0.0004f * 55.0f, 1e-4f);
    EXPECT_NEAR(body.velocity().y, -9.81f * 0.2f, 1e-4f);
    // The fall of 4.5 takes just under 1 s, about 48 steps, so 160 steps in all leave the ball
    // time to settle.
    steps(150);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(body.velocity().y, 0.0f, 0.05f);
}

TEST_F(Bodies, WithGravityOffStayLevel) {
    box(object("Ground", {0, -0.5f, 0}), {10, 1, 10});
    Rigidbody& body = ball("Ball", {0, 5, 0}, false);
    steps(50);
    EXPECT_EQ(body.transform().position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
}

TEST_F(Bodies, ChangeVelocityByImpulseOverMass) {
    Rigidbody& body = ball("Ball", {0, 5, 0}, false);
    body.mass = 2.0f;
    steps(1);
    // Impulses given between two steps add up: (4, 0, 1) over a mass of 2 gives a velocity of (2,
    // 0, 0.5).
    body.addImpulse({4, 0, 0});
    body.addImpulse({0, 0, 1});
    steps(1);
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(body.velocity().z, 0.5f, 1e-5f);
    // With the step above this makes 10 steps at speed 2, a distance of 0.4.
    steps(9);
    EXPECT_NEAR(body.transform().position().x, 2.0f * 0.02f * 10.0f, 1e-4f);
}

TEST_F(Bodies, MoveToAPositionInTheStepAlongTheirForward) {
    Rigidbody& body = ball("Runner", {0, 1, 0}, false);
    body.transform().turnY(90.0f);  // forward is +x now
    body.object().addComponent<Walker>();
    steps(1);  // the walker's first run comes after this frame's step
    for (int i = 1; i <= 5; ++i) {
        steps(1);
        glm::vec3 p = body.transform().position();
        EXPECT_NEAR(p.x, 0.2f * static_cast<float>(i), 1e-5f);
        EXPECT_NEAR(p.y, 1.0f, 1e-6f);
        EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    }
    // With gravity on the same moves keep forward while the body drops.
    body.useGravity = true;
    // Five more moves of 0.2 bring x to 2. A free fall over five steps is 9.81 * 0.0004 * 15,
    // about 0.06, well past the 0.01 checked for.
    steps(5);
    EXPECT_NEAR(body.transform().position().x, 2.0f, 1e-4f);
    EXPECT_LT(body.transform().position().y, 0.99f);
}

TEST_F(Bodies, FollowTheirObjectWhenAScriptMovesIt) {
    Rigidbody& body = ball("Ball", {0, 5, 0}, false);
    steps(2);
    // This writes the transform, not the body, so the next step has to carry the new place into
    // the physics world instead of writing the old one back.
    body.transform().setPosition({3, 5, 0});
    steps(2);
    EXPECT_EQ(body.transform().position(), glm::vec3(3, 5, 0));
    // The rays ask the physics world itself: the collider must be found at x = 3 and no longer at
    // x = 0.
    EXPECT_EQ(nameOf(rayDown({3, 10, 0})), "Ball");
    EXPECT_EQ(nameOf(rayDown({0, 10, 0})), "");
}

TEST_F(Bodies, KinematicOnesAreCarriedByTheirParent) {
    SceneObject& carrier = object("Carrier", {0, 0, 0});
    SceneObject& brick = object("Brick", {0, 1, 0}, &carrier);
    box(brick, {0.5f, 0.5f, 0.5f});
    brick.addComponent<Rigidbody>().isKinematic = true;
    for (int i = 1; i <= 5; ++i) {
        // Only the carrier is moved. The brick keeps its local (0, 1, 0), so its world position
        // ends at (5, 1, 0).
        carrier.transform().localPosition.x = static_cast<float>(i);
        steps(1);
    }
    EXPECT_EQ(brick.transform().position(), glm::vec3(5, 1, 0));
    EXPECT_EQ(nameOf(rayDown({5, 10, 0})), "Brick");
    EXPECT_EQ(nameOf(rayDown({0, 10, 0})), "");
}

TEST_F(Bodies, OwnTheCollidersOfTheirChildren) {
    box(object("Ground", {0, -0.5f, 0}), {10, 1, 10});
    SceneObject& runner = object("Runner", {0, 5, 0});
    // Frozen rotation keeps the runner upright above its feet; tipped over, it would come to rest
    // lower.
    runner.addComponent<Rigidbody>().freezeRotation = true;
    // The only collider is on the child, 1 below the runner and with a radius of 0.5, so the
    // runner rests at 1 + 0.5 = 1.5.
    sphere(object("Feet", {0, -1, 0}, &runner), 0.5f);
    steps(150);
    EXPECT_NEAR(runner.transform().position().y, 1.5f, 0.03f);
}

TEST_F(Bodies, TurnDynamicAndFlyOffWhenKinematicIsSwitchedOff) {
    SceneObject& brick = object("Brick", {0, 5, 0});
    box(brick, {0.5f, 0.5f, 0.5f});
    Rigidbody& body = brick.addComponent<Rigidbody>();
    body.isKinematic = true;
    steps(5);
    EXPECT_EQ(brick.transform().position(), glm::vec3(0, 5, 0));
    body.isKinematic = false;
    // No step runs between the switch and this impulse, so the impulse must act on the body as a
    // dynamic one.
    body.addImpulse({0, 0, 10});
    steps(1);
    EXPECT_NEAR(body.velocity().z, 10.0f, 1e-4f);
    EXPECT_LT(body.velocity().y, 0.0f);
}

// A command or a placement that is not finite (a script's sum that overflowed) is not taken:
// the body and the collider keep where they were, and the world stays finite.
TEST_F(Bodies, KeepTheirPlacementWhenToldOneThatIsNotFinite) {
    const float inf = std::numeric_limits<float>::infinity();
    SceneObject& ground = object("Ground", {0, -0.5f, 0});
    box(ground, {10, 1, 10});
    Rigidbody& body = ball("Ball", {0, 5, 0}, false);
    steps(1);
    // One bad component voids the whole command: the finite zeros for y and z are not taken
    // either, and y stays at 5.
    body.movePosition({inf, 0, 0});
    body.setVelocity({0, std::nanf(""), 0});
    body.addImpulse({0, 0, -inf});
    ground.transform().localPosition.x = inf;
    steps(3);
    EXPECT_EQ(body.transform().position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
    // The ground's transform now holds infinity, yet its collider still answers at its old place,
    // with its top at y = 0. The ray at x = 3 passes beside the ball.
    EXPECT_EQ(nameOf(rayDown({3, 10, 0})), "Ground");
    EXPECT_NEAR(rayDown({3, 10, 0})->point.y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace pw::test
