/*
 * Checks how a transform's local and world placement follow from each other through parents, on
 * reparenting and on turning, and how sibling order changes. Computed placements are mostly
 * compared with a tolerance, while a refused change is compared exactly, because it must leave the
 * stored values untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/epsilon.hpp>
#include <limits>

#include "engine/core/Runtime.h"

namespace pw::test {
namespace {

void expectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f)))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

TEST(Transform, WorldPlacementComposesThroughParents) {
    Runtime rt;
    SceneObject& parent = rt.createObject("p");
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().localScale = {2, 2, 2};
    SceneObject& child = rt.createObject("c", &parent);
    child.transform().localPosition = {0, 0, 1};
    // Outwards from the child: (0, 0, 1) scaled by 2 is (0, 0, 2), turned by 90 degrees about y is
    // (2, 0, 0), and moved by the parent's 10 is (12, 0, 0).
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});

    // The way back: the parent's place taken off gives (-10, 0, 0), the turn undone (0, 0, -10),
    // and the scale divided out (0, 0, -5).
    child.transform().setPosition({0, 0, 0});
    expectNear(child.transform().localPosition, {0, 0, -5});
}

TEST(Transform, ReparentingKeepsWorldPlacementUnlessAskedNot) {
    Runtime rt;
    SceneObject& a = rt.createObject("a");
    a.transform().localPosition = {1, 2, 3};
    SceneObject& b = rt.createObject("b");
    b.transform().localPosition = {5, 0, 0};
    b.transform().setEulerAngles({0, 45, 0});
    a.setParent(&b);
    expectNear(a.transform().position(), {1, 2, 3});
    EXPECT_EQ(a.siblingIndex(), 0);
    // With false the local values stay and the world place changes; without a parent the two are
    // the same.
    a.setParent(nullptr, false);
    expectNear(a.transform().position(), a.transform().localPosition);
    b.setParent(&b);
    EXPECT_EQ(b.parent(), nullptr) << "an object cannot become its own parent";
}

TEST(Transform, TurnFaceAndEulerRoundTrip) {
    Runtime rt;
    Transform& t = rt.createObject("t").transform();
    t.turnY(90);
    expectNear(t.forward(), {1, 0, 0});
    expectNear(t.eulerAngles(), {0, 90, 0});
    t.facePoint({0, 0, -5});
    expectNear(t.forward(), {0, 0, -1});
    // 200 must come back as 200 and not as -160, which is the same turn.
    t.setEulerAngles({30, 200, 10});
    expectNear(t.eulerAngles(), {30, 200, 10});
}

TEST(Transform, ChildrenKeepTheirOrder) {
    Runtime rt;
    SceneObject& p = rt.createObject("p");
    for (const char* n : {"a", "b", "c"}) rt.createObject(n, &p);
    p.child(2)->setSiblingIndex(0);
    EXPECT_EQ(p.child(0)->name(), "c");
    EXPECT_EQ(p.child(1)->name(), "a");
    EXPECT_EQ(p.findChild("b")->siblingIndex(), 2);
}

// A placement that is not finite, asked for or reached relative to a parent of tiny scale, is
// refused: the transform keeps what it had.
TEST(Transform, SettersRefuseWhatIsNotFinite) {
    Runtime rt;
    const float inf = std::numeric_limits<float>::infinity();
    SceneObject& tiny = rt.createObject("tiny");
    tiny.transform().localScale = glm::vec3(1e-30f);
    SceneObject& child = rt.createObject("child", &tiny);
    child.transform().localPosition = {1, 0, 0};
    child.transform().setEulerAngles({0, 90, 0});
    const glm::quat turned = child.transform().localRotation;

    // 1e40 is beyond the largest float, about 3.4e38, so the local position would become infinite
    // though the request is finite.
    child.transform().setPosition({1e10f, 0, 0});  // 1e40 in the tiny parent's units
    child.transform().setPosition({std::nanf(""), 0, 0});
    child.transform().turnY(inf);
    child.transform().setEulerAngles({inf, 0, 0});
    child.transform().setRotation(glm::quat(std::nanf(""), 0, 0, 1));
    EXPECT_EQ(child.transform().localPosition, glm::vec3(1, 0, 0));
    EXPECT_EQ(child.transform().localRotation, turned);

    // A finite request still goes through after the refusals, even under the tiny parent: 0 /
    // 1e-30 is 0.
    child.transform().setPosition({0, 0, 0});
    EXPECT_EQ(child.transform().localPosition, glm::vec3(0, 0, 0));
}

}  // namespace
}  // namespace pw::test
