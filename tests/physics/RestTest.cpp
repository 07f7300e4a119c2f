/*
 * Checks that putting things to sleep does not hide what is done to them afterwards: moved
 * colliders are found at their new place, triggers still report, and a sleeping body answers a
 * command, a hit or a move of its object. The tests let a scene come to rest, change something,
 * step again and look with rays, positions or logged contacts. Changes to transforms reach the
 * physics world with a step, so the order of changing, stepping and looking matters.
 */
#include "tests/physics/PhysicsFixture.h"

namespace pw::test {
namespace {

// Enough steps for everything that is left alone to go to sleep.
constexpr int kRest = 10;

struct MoveCase {
    const char* name;
    bool trigger;
    bool kinematic;
    bool byParent;  // the collider's parent object is moved, not its own
};

class MovedAfterRest : public PhysicsFixture, public testing::WithParamInterface<MoveCase> {};

TEST_P(MovedAfterRest, IsFoundAtItsNewPlaceFromTheNextStep) {
    const MoveCase& c = GetParam();
    SceneObject& holder = object("Holder", {0, 0, 0});
    // When the parent is to be moved, the plank's own local position never changes, so the move
    // shows only in its world position.
    SceneObject& plank = object("Plank", {0, 1, 0}, c.byParent ? &holder : nullptr);
    box(plank, {1, 0.2f, 1}, c.trigger);
    if (c.kinematic) plank.addComponent<Rigidbody>().isKinematic = true;
    steps(kRest);
    EXPECT_EQ(rt.physics().census().awake, 0) << "nothing moves, so everything sleeps";

    (c.byParent ? holder : plank).transform().localPosition.x += 5.0f;
    // Rays see the shapes as of the last step, so the changed transform alone must not move the
    // hit.
    EXPECT_EQ(nameOf(rayDown({0, 10, 0})), "Plank") << "it stands where the last step left it";
    steps(1);
    EXPECT_EQ(nameOf(rayDown({5, 10, 0})), "Plank");
    EXPECT_EQ(nameOf(rayDown({0, 10, 0})), "");
    // The move must not keep the plank awake for good, nor may falling asleep again send it back.
    steps(kRest);
    EXPECT_EQ(rt.physics().census().awake, 0);
    EXPECT_EQ(nameOf(rayDown({5, 10, 0})), "Plank");
}

INSTANTIATE_TEST_SUITE_P(Cases, MovedAfterRest,
                         testing::Values(MoveCase{"FixedBox", false, false, false},
                                         MoveCase{"FixedBoxByItsParent", false, false, true},
                                         MoveCase{"FixedTrigger", true, false, false},
                                         MoveCase{"KinematicPlank", false, true, false},
                                         MoveCase{"KinematicPlankByItsParent", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using AtRest = PhysicsFixture;

TEST_F(AtRest, AFixedTriggerMovedOntoASleepingBodyReportsTheContact) {
    SceneObject& plank = object("Plank", {0, 0, 0});
    box(plank, {1, 1, 1});
    // The body is needed for a report: a fixed box and a fixed trigger make no contact, as the
    // trigger tests show.
    plank.addComponent<Rigidbody>().isKinematic = true;
    plank.addComponent<ContactLog>();
    SceneObject& zone = object("Zone", {5, 0, 0});
    box(zone, {1, 1, 1}, true);
    zone.addComponent<ContactLog>();
    steps(kRest);
    EXPECT_TRUE(contacts.empty());
    // The centres end up 0.5 apart and each box reaches 0.5 from its centre, so they overlap by
    // half a unit.
    zone.transform().setPosition({0.5f, 0, 0});
    steps(1);
    // Both objects hear of the contact, and the order of the two lines is part of the check.
    EXPECT_EQ(contacts, (std::vector<std::string>{"Plank<-Zone", "Zone<-Plank"}));
    steps(kRest);
    EXPECT_EQ(contacts.size(), 2u) << "a lasting overlap is reported once";
}

TEST_F(AtRest, ABrickPickedUpAfterRestingGoesWithItsNewParent) {
    SceneObject& brick = object("Brick", {0, 1, 0});
    box(brick, {0.5f, 0.5f, 0.5f});
    brick.addComponent<Rigidbody>().isKinematic = true;
    SceneObject& runner = object("Runner", {0, 0, 0});
    steps(kRest);
    brick.setParent(&runner);
    // Stepping after each move makes the brick follow five times over, not just once after the
    // change of parent; it ends at z 5.
    for (int i = 1; i <= 5; ++i) {
        runner.transform().localPosition.z = static_cast<float>(i);
        steps(1);
    }
    EXPECT_EQ(nameOf(rayDown({0, 10, 5})), "Brick");
    EXPECT_EQ(nameOf(rayDown({0, 10, 0})), "");
}

TEST_F(AtRest, ACollidersPlaceFollowsItsParentsScale) {
    SceneObject& holder = object("Holder", {0, 0, 0});
    box(object("Plank", {1, 0, 0}, &holder), {0.5f, 0.2f, 0.5f});
    steps(kRest);
    // The plank's world x becomes 1 × 3 = 3. Even at three times its width it spans 2.25 to 3.75,
    // so x 1 must be empty.
    holder.transform().localScale = {3, 1, 1};
    steps(1);
    EXPECT_EQ(nameOf(rayDown({3, 10, 0})), "Plank");
    EXPECT_EQ(nameOf(rayDown({1, 10, 0})), "");
}

TEST_F(AtRest, AColliderFoundByARayBeforeItsFirstStepFollowsItsParent) {
    SceneObject& holder = object("Holder", {0, 0, 0});
    steps(kRest);
    box(object("Plank", {0, 1, 0}, &holder), {1, 0.2f, 1});
    // No step has run since the plank was added, yet the ray has to find it, and being found this
    // early must not tie it to x 0.
    EXPECT_EQ(nameOf(rayDown({0, 10, 0})), "Plank");
    holder.transform().localPosition.x = 5.0f;
    steps(1);
    EXPECT_EQ(nameOf(rayDown({5, 10, 0})), "Plank");
}

TEST_F(AtRest, ASleepingKinematicPlankStillCarriesAFallingBall) {
    SceneObject& plank = object("Plank", {0, 0, 0});
    box(plank, {4, 0.2f, 4});
    plank.addComponent<Rigidbody>().isKinematic = true;
    steps(kRest);
    Rigidbody& ball = this->ball("Ball", {0, 3, 0});
    steps(150);
    // The plank's top at 0.1 plus the ball's radius of 0.5 gives the rest height 0.6.
    EXPECT_NEAR(ball.transform().position().y, 0.6f, 0.03f);
}

// A dynamic ball dropped on a floor, left to settle for longer than it takes to come to rest.
struct Settled : PhysicsFixture {
    static constexpr int kSettle = 250;  // five seconds

    Settled() {
        box(object("Floor", {0, -0.5f, 0}), {20, 1, 20});
        steps(kSettle);
    }
    // Steps the whole world for another five seconds, so anything else in the scene settles along
    // with the ball.
    Rigidbody& settledBall(const std::string& name, glm::vec3 at) {
        Rigidbody& b = ball(name, at);
        steps(kSettle);
        return b;
    }
};

TEST_F(Settled, ABodyAtRestSleepsAndACommandWakesIt) {
    Rigidbody& b = settledBall("Ball", {0, 0.5f, 0});
    EXPECT_EQ(rt.physics().census().awake, 0) << "the ball at rest sleeps";
    // An exact comparison: a sleeping body must report no leftover drift.
    EXPECT_EQ(b.velocity(), glm::vec3(0.0f));
    b.addImpulse({2, 0, 0});
    steps(5);
    // Five steps last 0.1 s, so getting past 0.1 takes a mean speed above 1.
    EXPECT_GT(b.transform().position().x, 0.1f);
    EXPECT_GT(b.velocity().x, 1.0f);
}

// From the step in which it is woken on, the struck body's object is where the body is: a ray
// from the side meets the ball's surface half a unit beyond its object's centre.
TEST_F(Settled, ASleepingBodyHitByAMovingOneIsPushedAndItsObjectFollows) {
    Rigidbody& resting = settledBall("Resting", {0, 0.5f, 0});
    // The surfaces meet when the centres are 1 apart, so the ball has 2 units to go: at speed 6
    // about 17 of the 50 steps.
    Rigidbody& rolling = ball("Rolling", {-3, 0.5f, 0});
    rolling.setVelocity({6, 0, 0});
    for (int i = 0; i < 50; ++i) {
        steps(1);
        // Coming from the right, the ray meets the resting ball before the rolling one.
        std::optional<RayHit> side = rt.physics().raycast({{10, 0.5f, 0}, {-1, 0, 0}});
        ASSERT_TRUE(side.has_value());
        EXPECT_NEAR(side->point.x, resting.transform().position().x + 0.5f, 5e-3f) << i;
    }
    EXPECT_GT(resting.transform().position().x, 0.5f);
}

TEST_F(Settled, ASleepingBodyMovedByItsObjectWakesThere) {
    Rigidbody& b = settledBall("Ball", {0, 0.5f, 0});
    b.transform().setPosition({4, 3, 0});
    // Gives the ball 1.2 s to drop 2.5 units, from y 3 to its rest height of 0.5.
    steps(60);
    EXPECT_NEAR(b.transform().position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f) << "it fell back onto the floor";
}

}  // namespace
}  // namespace pw::test
