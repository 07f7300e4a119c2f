/*
 * Checks the tools object from its making to its survival across scene loads. The tests cover the
 * canvas weight, the removal of a second copy and the repeated loading of a scene. ObjectRef
 * handles tell which object is still alive, as they turn false once it is destroyed.
 */
#include "engine/ui/Canvas.h"
#include "tests/sdktools/ToolsFixture.h"

namespace pw::test {
namespace {

TEST(ToolsCreation, CanvasMatchWeightFollowsTheLongerScreenSide) {
    struct Screen {
        int width, height;
        float weight;
    };
    // The values fit 1 - 1920 / longer side: 2560 gives 0.25 and 1200 gives -0.6, so the weight is
    // not held to the range 0 to 1.
    const Screen screens[] = {{1080, 1920, 0.0f}, {1920, 1080, 0.0f},  {1440, 2560, 0.25f},
                              {720, 1280, -0.5f}, {1200, 1200, -0.6f}, {3840, 2160, 0.5f}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        ToolsFixture f(s.width, s.height);
        QVRTools& tools = f.createTools();
        EXPECT_FLOAT_EQ(tools.object().getComponent<CanvasScaler>()->matchWidthOrHeight, s.weight);
    }
}

TEST(ToolsCreation, ASecondToolsObjectTakesTheNameAndGoesAtTheEndOfTheFrame) {
    ToolsFixture f;
    ObjectRef first(f.createTools().object());
    f.frames(1);
    SceneObject& other = f.rt.createObject("Overlay");
    other.addComponent<CanvasScaler>();
    other.addComponent<QVRTools>();
    ObjectRef second(other);
    // The name is taken as soon as the component is added; the removal waits for the frame to run.
    EXPECT_EQ(other.name(), "QVRTools");
    f.frames(1);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST(ToolsCreation, SurvivesSceneLoads) {
    ToolsFixture f;
    ObjectRef tools(f.createTools().object());
    // The SDK's part of the boot scene: the game's objects need the game's component types.
    f.rt.resources().addOverlay(PW_TEST_DATA "/sdkboot");
    f.rt.setBuildList({"Boot"});
    f.rt.loadSceneNow(0);
    f.rt.loadSceneNow(0);
    EXPECT_TRUE(tools);
    EXPECT_EQ(f.rt.find("QVRTools"), tools.get());
    EXPECT_EQ(f.events, std::vector<std::string>{});
}

}  // namespace
}  // namespace pw::test
