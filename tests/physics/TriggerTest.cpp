/*
 * Checks when trigger contacts are reported, to which objects and how often. Overlaps are made by
 * placing or moving colliders and then stepping; ContactLog components write what they hear into
 * the fixture's list, and the tests compare that list, order included, or its length. An overlap
 * between two logged objects without further listeners gives two lines, one from each side.
 */
#include "tests/physics/PhysicsFixture.h"

namespace pw::test {
namespace {

using Triggers = PhysicsFixture;
using Strings = std::vector<std::string>;

// Hides its own object on the first contact, as a brick spot hides its brick.
class HideOnContact : public Component {
  protected:
    // Switches the object off in the middle of delivery, which the last test uses to see whether
    // later contacts still arrive.
    void onTriggerEnter(Collider&) override { object().setActive(false); }
};

TEST_F(Triggers, ReportOncePerOverlapAndAgainAfterLeavingAndReentering) {
    SceneObject& zone = object("Zone", {0, 0, 0});
    box(zone, {2, 2, 2}, true);
    zone.addComponent<ContactLog>();
    Rigidbody& body = ball("Ball", {-3, 0, 0}, false);
    body.object().addComponent<ContactLog>();
    auto glide = [&](float to) {
        // The distance comes from the count: 24 × 0.25 = 6 units, from -3 to 3 or back. The
        // argument sets only the direction, so another distance needs another count.
        for (int i = 0; i < 24; ++i) {
            glm::vec3 p = body.transform().position();
            body.movePosition({p.x + (to > p.x ? 0.25f : -0.25f), 0, 0});
            steps(1);
        }
    };
    glide(3.0f);
    // The zone reaches 1 and the ball 0.5, so they overlap while the ball is within 1.5 of the
    // centre. That takes many steps, yet each side logs one line.
    EXPECT_EQ(contacts, (Strings{"Zone<-Ball", "Ball<-Zone"}));
    glide(-3.0f);
    EXPECT_EQ(contacts, (Strings{"Zone<-Ball", "Ball<-Zone", "Zone<-Ball", "Ball<-Zone"}));
}

TEST_F(Triggers, ReachTheCollidersObjectAndItsBodysObject) {
    SceneObject& runner = object("Runner", {0, 0, 0});
    runner.addComponent<Rigidbody>().useGravity = false;
    runner.addComponent<ContactLog>();
    // Passes 4 units above the zone's centre and stays clear, so a line from Head would mean that
    // contacts spread to the body's other children.
    SceneObject& head = object("Head", {0, 3, 0}, &runner);
    sphere(head, 0.5f);
    head.addComponent<ContactLog>();
    SceneObject& feet = object("Feet", {0, -1, 0}, &runner);
    sphere(feet, 0.5f);
    feet.addComponent<ContactLog>();
    SceneObject& zone = object("Zone", {5, -1, 0});
    box(zone, {1, 1, 1}, true);
    zone.addComponent<ContactLog>();
    steps(1);
    runner.transform().setPosition({5, 0, 0});
    steps(3);
    // Runner has no collider but hears of the contact as the body's object, while Zone is told of
    // the collider's object, Feet.
    EXPECT_EQ(contacts, (Strings{"Feet<-Zone", "Runner<-Zone", "Zone<-Feet"}));
}

enum class Holder { None, Kinematic, Dynamic };

struct PairCase {
    const char* name;
    Holder a;
    bool aTrigger;
    Holder b;
    bool bTrigger;
    bool reported;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerPairs : public PhysicsFixture, public testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairs, NeedATriggerAndABody) {
    auto make = [&](const char* name, Holder holder, bool trigger) {
        SceneObject& o = object(name, {0, 0, 0});
        // Both boxes are made at the same spot, so they overlap from the start and only the kind
        // of pair decides.
        box(o, {1, 1, 1}, trigger);
        if (holder != Holder::None) {
            auto& body = o.addComponent<Rigidbody>();
            body.isKinematic = holder == Holder::Kinematic;
            // Keeps a dynamic box from falling out of the overlap before it is reported.
            body.useGravity = false;
        }
        o.addComponent<ContactLog>();
    };
    make("A", GetParam().a, GetParam().aTrigger);
    make("B", GetParam().b, GetParam().bTrigger);
    steps(3);
    // A pair reports if at least one side is a trigger and at least one has a body: two solids
    // with bodies stay silent, and so do two triggers without one.
    EXPECT_EQ(contacts.size(), GetParam().reported ? 2u : 0u) << testing::PrintToString(contacts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerPairs,
    testing::Values(
        PairCase{"FixedSolidInFixedTrigger", Holder::None, false, Holder::None, true, false},
        PairCase{"DynamicInFixedTrigger", Holder::Dynamic, false, Holder::None, true, true},
        PairCase{"KinematicInFixedTrigger", Holder::Kinematic, false, Holder::None, true, true},
        PairCase{"KinematicTriggerOnFixed", Holder::Kinematic, true, Holder::None, false, true},
        PairCase{"TwoKinematicSolids", Holder::Kinematic, false, Holder::Kinematic, false, false},
        PairCase{"TriggerPairWithABody", Holder::Dynamic, true, Holder::None, true, true},
        PairCase{"TwoFixedTriggers", Holder::None, true, Holder::None, true, false},
        PairCase{"TwoDynamicSolids", Holder::Dynamic, false, Holder::Dynamic, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Triggers, NeverPairTwoCollidersOfOneBody) {
    SceneObject& runner = object("Runner", {0, 0, 0});
    runner.addComponent<Rigidbody>().useGravity = false;
    sphere(runner, 0.5f);
    runner.addComponent<ContactLog>();
    SceneObject& sensor = object("Sensor", {0, 0, 0}, &runner);
    // The sensor encloses the runner's own sphere, and the pair has both a trigger and a body; it
    // stays silent because both colliders belong to the same Rigidbody.
    sphere(sensor, 1.0f, true);
    sensor.addComponent<ContactLog>();
    steps(3);
    EXPECT_TRUE(contacts.empty()) << testing::PrintToString(contacts);
}

TEST_F(Triggers, FoundInOneStepAreAllDeliveredAfterIt) {
    SceneObject& brick = object("Brick", {0, 0, 0});
    box(brick, {2, 2, 2}, true);
    brick.addComponent<HideOnContact>();
    Rigidbody& first = ball("First", {-0.5f, 5, 0}, false);
    Rigidbody& second = ball("Second", {0.5f, 5, 0}, false);
    first.object().addComponent<ContactLog>();
    second.object().addComponent<ContactLog>();
    // Takes one step with the balls at y 5, well above the brick's top at y 1, so that both
    // contacts begin in the next step.
    steps(1);
    first.movePosition({-0.5f, 0, 0});
    second.movePosition({0.5f, 0, 0});
    steps(1);
    // The brick hides itself on its first contact, but the second ball still gets its line. The
    // brick has no log, so it adds none.
    EXPECT_EQ(contacts, (Strings{"First<-Brick", "Second<-Brick"}));
    EXPECT_FALSE(brick.activeSelf());
    steps(3);
    // With the brick hidden, further steps must add nothing.
    EXPECT_EQ(contacts.size(), 2u);
}

}  // namespace
}  // namespace pw::test
