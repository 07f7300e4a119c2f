/*
 * Casts rays down through one small scene and checks which collider each reports, along with
 * distance, point and normal. A case sets the start, length, layer mask and trigger choice of the
 * call, and also the world's own trigger setting, which decides when the call's choice is Global.
 * The fixture rebuilds the scene for each case and steps it once before the cast.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "tests/physics/PhysicsFixture.h"

namespace pw::test {
namespace {

struct RayCase {
    const char* name;
    glm::vec3 origin;
    // Limits the distance to the surface, not to the centre: the zone's top is 5.9 below the
    // start, so 5.8 finds nothing and 6.0 reaches it.
    float length;
    LayerMask mask;
    TriggerHits triggers;
    bool raysHitTriggers;
    const char* hit;  // "" for none
    float distance;
};

void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

// Down from above: a trigger at y 4, a box on the ray-ignore layer at y 2, the ground at 0; off
// to the side a box on the water layer and a runner whose capsule sits on a child object.
class Rays : public PhysicsFixture, public testing::WithParamInterface<RayCase> {
  protected:
    Rays() {
        // Centre -0.5 and height 1 put the top at y 0, which a ray from y 10 meets after 10 units.
        box(object("Ground", {0, -0.5f, 0}), {20, 1, 20});
        SceneObject& ignored = object("Ignored", {0, 2, 0});
        ignored.setLayer(kIgnoreRaycastLayer);
        // The top is at 2 + 0.1 = 2.1, hence the distance 10 − 2.1 = 7.9 when the mask lets this
        // layer through.
        box(ignored, {1, 0.2f, 1});
        box(object("Zone", {0, 4, 0}), {1, 0.2f, 1}, true);
        SceneObject& water = object("Water", {5, 1, 0});
        water.setLayer(kWaterLayer);
        box(water, {1, 1, 1});
        SceneObject& runner = object("Runner", {-5, 1, 0});
        // Kinematic, so that gravity does not move the capsule during the step.
        runner.addComponent<Rigidbody>().isKinematic = true;
        // The capsule keeps its default size; the expected distance of 8 from y 10 puts its top at
        // y 2.
        object("Look", {0, 0, 0}, &runner).addComponent<CapsuleCollider>();
        steps(1);
    }
};

TEST_P(Rays, HitTheFirstColliderThatPassesTheirFilters) {
    const RayCase& c = GetParam();
    rt.physics().setRaysHitTriggers(c.raysHitTriggers);
    // The direction is deliberately not of unit length: distances must still come out in world
    // units, 5.9 for the zone and not 2.95.
    auto hit = rt.physics().raycast({c.origin, {0, -2, 0}}, c.length, c.mask, c.triggers);
    // Stops the case on a wrong object, since the distance below belongs to the expected one.
    ASSERT_EQ(nameOf(hit), c.hit);
    if (!hit) return;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.y, c.origin.y - c.distance, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
}

constexpr glm::vec3 kAbove{0, 10, 0};
constexpr glm::vec3 kAboveWater{5, 10, 0};
constexpr glm::vec3 kAboveRunner{-5, 10, 0};
// This start and the next two lie inside a collider, which the ray must pass over: from the runner
// at y 1 the ground is 1 away, from the zone at y 4 it is 4 away.
constexpr glm::vec3 kInGround{0, -0.5f, 0};
constexpr glm::vec3 kInRunner{-5, 1, 0};
constexpr glm::vec3 kInZone{0, 4, 0};
constexpr float kAll = PhysicsWorld::kUnbounded;
constexpr LayerMask kUsual = kDefaultRaycastLayers;
constexpr LayerMask kWater = layerBit(kWaterLayer);
constexpr TriggerHits kGlobal = TriggerHits::Global;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Rays,
    testing::Values(
        RayCase{"TriggersCountByDefault", kAbove, kAll, kUsual, kGlobal, true, "Zone", 5.9f},
        RayCase{"GlobalSettingOff", kAbove, kAll, kUsual, kGlobal, false, "Ground", 10.0f},
        RayCase{"IgnoringTriggersPassesTheIgnoreLayer", kAbove, kAll, kUsual, TriggerHits::Ignore, true, "Ground", 10.0f},
        RayCase{"CollidingOverridesTheSetting", kAbove, kAll, kUsual, TriggerHits::Collide, false, "Zone", 5.9f},
        RayCase{"AMaskWithTheIgnoreLayer", kAbove, kAll, kAllLayers, TriggerHits::Ignore, true, "Ignored", 7.9f},
        RayCase{"TooShort", kAbove, 5.8f, kUsual, kGlobal, true, "", 0.0f},
        RayCase{"JustLongEnough", kAbove, 6.0f, kUsual, kGlobal, true, "Zone", 5.9f},
        RayCase{"OnlyWater", kAboveWater, kAll, kWater, kGlobal, true, "Water", 8.5f},
        RayCase{"WaterMaskMissesTheRest", kAbove, kAll, kWater, kGlobal, true, "", 0.0f},
        RayCase{"TheCapsuleOfTheRunnersChild", kAboveRunner, kAll, kUsual, kGlobal, true, "Look", 8.0f},
        RayCase{"StartingInsideTheGroundMissesIt", kInGround, kAll, kAllLayers, kGlobal, true, "", 0.0f},
        RayCase{"StartingInsideTheRunnerFindsTheGround", kInRunner, kAll, kAllLayers, kGlobal, true, "Ground", 1.0f},
        RayCase{"StartingInsideTheTriggerFindsWhatIsBelow", kInZone, kAll, kUsual, kGlobal, true, "Ground", 4.0f}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace pw::test
