/*
 * Checks which body a collider counts toward as objects are re-parented and bodies come and go,
 * judged by the numbers in the physics world's census. Each parameter carries one change and the
 * counts expected after it: the test builds the same scene, steps, checks the starting census,
 * applies the change and steps again before it counts once more. A separate test lets a collider
 * join and leave a travelling body and checks the body's speed and path.
 */
#include <functional>

#include "tests/physics/PhysicsFixture.h"

namespace pw::test {
namespace {

// A body holding a box on a child, a loose box and a loose trigger; one change to who holds what,
// then the world's census after the next step.
struct Change {
    // Doubles as the suffix of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    // The scene comes in as arguments because the table is built before a fixture or its Runtime
    // exists.
    std::function<void(Runtime&, SceneObject& body, SceneObject& held, SceneObject& loose,
                       SceneObject& zone)>
        apply;
    // Before the change these stand at 1, 1, 0 and 1: the loose box, the zone, no trigger on a
    // body, and the body. The held box shows up in none of them while the body holds it.
    int fixedSolids, fixedTriggers, bodyTriggers, dynamicBodies;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the struct's
// raw bytes.
void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

class Ownership : public PhysicsFixture, public testing::WithParamInterface<Change> {};

TEST_P(Ownership, FollowsTheNearestBodyAboveACollider) {
    const Change& c = GetParam();
    SceneObject& body = object("Body", {0, 0, 0});
    body.addComponent<Rigidbody>().useGravity = false;
    SceneObject& held = object("Held", {0, 1, 0}, &body);
    box(held, {1, 1, 1});
    SceneObject& loose = object("Loose", {5, 0, 0});
    box(loose, {1, 1, 1});
    SceneObject& zone = object("Zone", {10, 0, 0});
    box(zone, {1, 1, 1}, true);
    steps(2);
    PhysicsCensus before = rt.physics().census();
    // Exactly one fixed solid means that the held box already went to the body; if not, the
    // expected counts below would mean nothing.
    ASSERT_EQ(before.fixedSolids, 1);
    ASSERT_EQ(before.dynamicBodies, 1);
    c.apply(rt, body, held, loose, zone);
    steps(2);
    PhysicsCensus after = rt.physics().census();
    EXPECT_EQ(after.fixedSolids, c.fixedSolids);
    EXPECT_EQ(after.fixedTriggers, c.fixedTriggers);
    EXPECT_EQ(after.bodyTriggers, c.bodyTriggers);
    EXPECT_EQ(after.dynamicBodies, c.dynamicBodies);
    EXPECT_EQ(after.kinematicBodies, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, Ownership,
    testing::Values(
        Change{"LooseBoxMovedUnderTheBody",
               [](Runtime&, SceneObject& body, SceneObject&, SceneObject& loose, SceneObject&) {
                   // The last fixed solid joins the body, so 1 drops to 0 and no new body appears.
                   loose.setParent(&body);
               },
               0, 1, 0, 1},
        Change{"HeldBoxMovedOut",
               [](Runtime&, SceneObject&, SceneObject& held, SceneObject&, SceneObject&) {
                   // Without a parent the box has no body above it and turns fixed: 1 + 1 = 2.
                   held.setParent(nullptr);
               },
               2, 1, 0, 1},
        Change{"TriggerMovedUnderTheBody",
               [](Runtime&, SceneObject& body, SceneObject&, SceneObject&, SceneObject& zone) {
                   zone.setParent(&body);
               },
               1, 0, 1, 1},
        Change{"BodyDisabled",
               [](Runtime&, SceneObject& body, SceneObject&, SceneObject&, SceneObject&) {
                   // A disabled body owns nothing, so the held box becomes fixed although its
                   // parent is unchanged.
                   body.getComponent<Rigidbody>()->setEnabled(false);
               },
               2, 1, 0, 0},
        Change{"BodyRemoved",
               [](Runtime&, SceneObject& body, SceneObject&, SceneObject&, SceneObject&) {
                   body.removeComponent(*body.getComponent<Rigidbody>());
               },
               2, 1, 0, 0},
        Change{"BodyAddedOnTheLooseBox",
               [](Runtime&, SceneObject&, SceneObject&, SceneObject& loose, SceneObject&) {
                   // The search starts at the collider's own object, so this box leaves the fixed
                   // solids for a second body.
                   loose.addComponent<Rigidbody>().useGravity = false;
               },
               0, 1, 0, 2},
        Change{"BodyAddedAboveTheBody",
               [](Runtime& rt, SceneObject& body, SceneObject&, SceneObject&, SceneObject&) {
                   // A body below another one stays a body of its own: two are counted, and the
                   // held box does not turn fixed.
                   SceneObject& top = rt.createObject("Top");
                   top.addComponent<Rigidbody>().useGravity = false;
                   body.setParent(&top);
               },
               1, 1, 0, 2},
        Change{"BodyObjectDeactivated",
               [](Runtime&, SceneObject& body, SceneObject&, SceneObject&, SceneObject&) {
                   // Unlike disabling the body alone, this takes the held child out as well, so
                   // one fixed solid remains and not two.
                   body.setActive(false);
               },
               1, 1, 0, 0}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

using Reshaping = PhysicsFixture;

// Colliders joining and leaving a moving body rebuild its shape, never its motion.
TEST_F(Reshaping, ABodyKeepsItsVelocityAsCollidersComeAndGo) {
    SceneObject& runner = object("Runner", {0, 0, 0});
    Rigidbody& body = runner.addComponent<Rigidbody>();
    body.useGravity = false;
    sphere(runner, 0.5f);
    body.setVelocity({2, 0, 0});
    steps(1);
    SceneObject& pack = object("Pack", {0, 1, 0}, &runner);
    box(pack, {0.5f, 0.5f, 0.5f});
    steps(1);
    pack.setActive(false);
    steps(1);
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-4f);
    // Three steps at speed 2 make 3 × 0.02 × 2 = 0.12, so a step lost to rebuilding the shape
    // would show here.
    EXPECT_NEAR(runner.transform().position().x, 0.12f, 1e-3f);
}

}  // namespace
}  // namespace pw::test
