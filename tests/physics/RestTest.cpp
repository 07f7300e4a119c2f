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
    SceneObject& plank = object("Plank", {0, 1, 0}, c.byParent ? &holder : nullptr);
    box(plank, {1, 0.2f, 1}, c.trigger);
    if (c.kinematic) plank.addComponent<Rigidbody>().isKinematic = true;
    steps(kRest);
    EXPECT_EQ(rt.physics().census().awake, 0) << "nothing moves, so everything sleeps";

    (c.byParent ? holder : plank).transform().localPosition.x += 5.0f;
    EXPECT_EQ(nameOf(rayDown({0, 10, 0})), "Plank") << "it stands where the last step left it";
    steps(1);
    EXPECT_EQ(nameOf(rayDown({5, 10, 0})), "Plank");
    EXPECT_EQ(nameOf(rayDown({0, 10, 0})), "");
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
    plank.addComponent<Rigidbody>().isKinematic = true;
    plank.addComponent<ContactLog>();
    SceneObject& zone = object("Zone", {5, 0, 0});
    box(zone, {1, 1, 1}, true);
    zone.addComponent<ContactLog>();
    steps(kRest);
    EXPECT_TRUE(contacts.empty());
    zone.transform().setPosition({0.5f, 0, 0});
    steps(1);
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
    holder.transform().localScale = {3, 1, 1};
    steps(1);
    EXPECT_EQ(nameOf(rayDown({3, 10, 0})), "Plank");
    EXPECT_EQ(nameOf(rayDown({1, 10, 0})), "");
}

TEST_F(AtRest, AColliderFoundByARayBeforeItsFirstStepFollowsItsParent) {
    SceneObject& holder = object("Holder", {0, 0, 0});
    steps(kRest);
    box(object("Plank", {0, 1, 0}, &holder), {1, 0.2f, 1});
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
    EXPECT_NEAR(ball.transform().position().y, 0.6f, 0.03f);
}

}  // namespace
}  // namespace pw::test
