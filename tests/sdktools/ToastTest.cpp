/*
 * Checks that a toast takes over the given text and size, and that it goes away by itself. The
 * first test reads both the tools object's children and the trace events. The second counts frames
 * of real time at time scale 0.
 */
#include "engine/ui/Text.h"
#include "sdktools/QVRToast.h"
#include "tests/sdktools/ToolsFixture.h"

namespace pw::test {
namespace {

TEST(Toasts, CopyTheTemplateUnderTheToolsWithSizeAsLineSpacing) {
    ToolsFixture f;
    // Set before the first toast, since events of other kinds are dropped as they arrive.
    f.watched = "toast";
    QVRTools& tools = f.createTools();
    f.frames(1);
    tools.ShowToast("Not enough coin", 70);
    tools.ShowToast("广告加载失败", 48);

    std::vector<std::string> shown;
    for (std::size_t i = 0; i < tools.object().childCount(); ++i) {
        SceneObject* child = tools.object().child(i);
        if (child->name() != "Toast") continue;
        EXPECT_TRUE(child->activeInHierarchy());
        auto* text = child->getComponentInChildren<Text>();
        shown.push_back(text->text + " " + std::to_string(text->fontSize) + " " +
                        std::to_string(text->lineSpacing));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Not enough coin 70 70.000000",
                                               "广告加载失败 48 48.000000"}));
    EXPECT_EQ(f.events,
              (std::vector<std::string>{
                  R"({"f":1,"ev":"toast","text":"Not enough coin","size":70,"spacing":70.0})",
                  R"({"f":1,"ev":"toast","text":"广告加载失败","size":48,"spacing":48.0})"}));
}

TEST(Toasts, RemoveThemselvesInRealTimeEvenWhilePaused) {
    ToolsFixture f;
    QVRTools& tools = f.createTools();
    // The count is exact only when the lifetime is a whole number of 0.25 s frames, as the cast
    // drops any remainder. A lifetime of 2 s, for example, gives 8 frames, with the toast still
    // present after 7.
    int lifetimeFrames = static_cast<int>(tools.Toast->getComponent<QVRToast>()->lifetime / 0.25f);
    f.rt.time().setTimeScale(0.0);
    tools.ShowToast("Advertisement request failed", 70);
    f.frames(lifetimeFrames - 1);
    EXPECT_TRUE(f.rt.find("QVRTools/Toast"));
    f.frames(1);
    EXPECT_FALSE(f.rt.find("QVRTools/Toast"));
}

}  // namespace
}  // namespace pw::test
