/*
 * Loads small scene texts through the object reader and checks that physics components take the
 * values written there, and that a bad member is named in the error. The first test also steps the
 * world and casts a ray, so the values are seen to reach the collider and not just the component.
 * The second puts one fault in each text.
 */
#include "engine/assets/AssetError.h"
#include "engine/assets/ObjectReader.h"
#include "engine/physics/CapsuleCollider.h"
#include "tests/physics/PhysicsFixture.h"

namespace pw::test {
namespace {

using SceneFiles = PhysicsFixture;

void build(Runtime& rt, const char* text) {
    ObjectReader(rt, "level.json").buildScene(Json::parse(text));
}

TEST_F(SceneFiles, ReadBodiesAndCollidersThroughTheirFields) {
    build(rt, R"({"objects": [
        {"name": "Plank", "pos": [0, 1, 0], "components": [
            {"type": "Rigidbody", "mass": 2.5, "useGravity": false, "isKinematic": true},
            {"type": "BoxCollider", "size": [2, 0.2, 1], "center": [0, 0.1, 0]}]},
        {"name": "Runner", "pos": [4, 1, 0], "components": [
            {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "direction": "Z", "isTrigger": true}]}]})");
    SceneObject* plank = rt.find("Plank");
    ASSERT_NE(plank, nullptr);
    auto* body = plank->getComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass, 2.5f);
    EXPECT_FALSE(body->useGravity);
    EXPECT_TRUE(body->isKinematic);
    auto* capsule = rt.find("Runner")->getComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->direction, Axis::Z);
    EXPECT_TRUE(capsule->isTrigger);
    steps(1);
    auto hit = rayDown({0, 5, 0});
    EXPECT_EQ(nameOf(hit), "Plank");
    // The object's height, the collider's offset and half its size add up: 1 + 0.1 + 0.1 = 1.2.
    // Leaving out the offset would give 1.1.
    EXPECT_NEAR(hit->point.y, 1.2f, 1e-4f);
}

TEST_F(SceneFiles, NameTheBadMember) {
    // One text for each kind of fault: a name that is not known, a value outside the enum and a
    // value of the wrong type. Messages give the path as object/component.member.
    const char* bad[][2] = {
        {R"({"objects": [{"name": "B", "components": [{"type": "BoxCollider", "sise": [1, 1, 1]}]}]})",
         "member 'B/BoxCollider.sise': unknown member"},
        {R"({"objects": [{"name": "C", "components": [{"type": "CapsuleCollider", "direction": "W"}]}]})",
         "member 'C/CapsuleCollider.direction': unknown value \"W\""},
        {R"({"objects": [{"name": "R", "components": [{"type": "Rigidbody", "mass": "heavy"}]}]})",
         "member 'R/Rigidbody.mass': expected a number"},
    };
    for (auto& [text, message] : bad) {
        try {
            build(rt, text);
            // Reached only if the text loads without an exception.
            ADD_FAILURE() << "accepted " << text;
        } catch (const AssetError& e) {
            // Looks for a part of the message, so that the text around it is free to differ.
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace pw::test
