/*
 * Checks which taps in the 3D world press a QVRBtn that uses collision. Each case builds a fresh
 * game around one sign and an optional wall, projects the sign's position to the screen, moves the
 * pointer there or away from it, and then holds the pointer down. The requests collected from the
 * game tell whether the sign reacted.
 */
#include "engine/media/Camera.h"
#include "tests/sdkbuttons/SdkGame.h"

namespace pw::test {
namespace {

// A camera at the origin looking along +z, a MORE_GAME world button "Sign" 10 units ahead and,
// optionally, a box "Wall" elsewhere on the line of sight.
std::string world(const std::string& signChannel, const std::string& wall) {
    std::string objects =
        R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
           {"name": "Sign", "pos": [0, 0, 10], "components": [{"type": "BoxCollider"},
             {"type": "QVRBtn", "btnType": "MORE_GAME", "useType": "COLLISION", "channel": ")" +
        signChannel + R"("}]})";
    // The wall argument is the rest of a JSON object after its name, so it must bring its own
    // position and components; an empty one adds no object.
    if (!wall.empty()) objects += R"(, {"name": "Wall", )" + wall + "}";
    return objects;
}

TEST(WorldTap, PressesOnlyWhenTheFirstColliderOnTheRayIsTheButtons) {
    struct Case {
        const char* name;
        const char* signChannel;
        const char* wall;
        bool onSign;
        bool presses;
    };
    const Case cases[] = {
        {"clear line of sight", "NONE", "", true, true},
        {"pointer beside the sign", "NONE", "", false, false},
        {"a box in front", "NONE", R"("pos": [0, 0, 5], "components": [{"type": "BoxCollider"}])",
         true, false},
        {"a trigger in front, rays hit triggers", "NONE",
         R"("pos": [0, 0, 5], "components": [{"type": "BoxCollider", "isTrigger": true}])", true,
         false},
        {"a box in front on the layer rays ignore", "NONE",
         R"("pos": [0, 0, 5], "layer": 2, "components": [{"type": "BoxCollider"}])", true, true},
        {"a box behind the sign", "NONE",
         R"("pos": [0, 0, 15], "components": [{"type": "BoxCollider"}])", true, true},
        {"another channel's sign left active still reacts", "VIVO", "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdkGame game(world(c.signChannel, c.wall));
        game.frames();
        Camera* camera = Camera::main(game.rt());
        ASSERT_NE(camera, nullptr);
        glm::vec3 sign = camera->worldToScreenPoint(game.object("Sign").transform().position());
        // The pointer moves ahead of the tap, so a sign that reacted to hovering alone would show
        // up in the next check. The point (10, 10) lies away from the sign's projection, so its
        // ray misses the collider.
        game.rt().input().queuePointerPosition(c.onSign ? glm::vec2(sign) : glm::vec2(10, 10));
        game.frames();
        EXPECT_EQ(game.takeRequests(), Requests{}) << "pressed without a tap";
        // Held down over three frames: one press.
        game.rt().input().queuePointer(true);
        game.frames(3);
        EXPECT_EQ(game.takeRequests(), c.presses ? Requests{"jump([3])"} : Requests{});
    }
}

}  // namespace
}  // namespace pw::test
