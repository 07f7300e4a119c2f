/*
 * Checks how the privacy and age-tips panels are laid out, reused and configured. Each layout test
 * sets a screen size and a channel, shows a panel through the tools object and then reads the
 * created children by path. These tests use overlay pictures of known size, which makes the
 * expected scales computable, while the channel test reads the shipped assets and the last test
 * writes broken ones. The channel is set before the first showing, because a panel keeps the
 * layout it got then.
 */
#include <unistd.h>

#include <fstream>

#include "engine/assets/AssetError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "sdktools/QVRPanel.h"
#include "tests/sdktools/ToolsFixture.h"

namespace pw::test {
namespace {

struct PanelFixture : ToolsFixture {
    PanelFixture(Channel channel, int width = 1080, int height = 1920,
                 const std::filesystem::path& overlay = kPanelOverlay)
        : ToolsFixture(width, height, overlay), tools(createTools()) {
        tools.SetChannel(channel);
    }
    // Throws on a wrong path, so a test stops with the path's name instead of dereferencing null.
    SceneObject& part(const std::string& path) {
        SceneObject* o = tools.object().findChild(path);
        if (!o) throw std::logic_error("no " + path);
        return *o;
    }
    QVRTools& tools;
};

// Bottom-left and top-right corner offsets from the anchors.
glm::vec4 corners(const UiRect& r) {
    // Example with a centred pivot: offset (5, -25) and size (-50, -150) give min (30, 50) and max
    // (-20, -100), which are margins of 30 left, 50 bottom, 20 right and 100 top. The size is
    // negative because the rect is smaller than the area its anchors span.
    glm::vec2 min = r.offset - r.size * r.pivot;
    glm::vec2 max = r.offset + r.size * (glm::vec2(1.0f) - r.pivot);
    return {min, max};
}

// The limit is 0.8 of the canvas width, or 0.85 of its height in landscape. In portrait 0.8 * 1080
// = 864 lets the 700 wide picture grow by about 1.23, while the 900 wide one is already past the
// limit and stays at 1 rather than shrinking. In landscape 0.85 * 1800 = 1530 gives 3.825 for the
// picture 400 high and 1.275 for the one 1200 high.
TEST(NoticePanels, PanelPictureScalesUpToTheScreenLimitOnly) {
    struct Layout {
        const char* name;
        Channel channel;
        int width, height;
        glm::vec2 canvas;
        float scale;
    };
    // The tools canvas matches the width and is never smaller than 900 x 1800: a square screen's
    // is 1800 x 1800, a landscape one's 3200 x 1800.
    const Layout layouts[] = {
        {"portrait, 700 wide, limit 864", Channel::OPPO, 1080, 1920, {1080, 1920}, 864.0f / 700.0f},
        {"portrait, 900 wide, above the limit", Channel::VIVO, 1080, 1920, {1080, 1920}, 1.0f},
        {"square uses the width", Channel::OPPO, 1080, 1080, {1800, 1800}, 1440.0f / 700.0f},
        {"landscape, 400 high, limit 0.85 of the height",
         Channel::OPPO,
         1920,
         1080,
         {3200, 1800},
         0.85f * 1800.0f / 400.0f},
        {"landscape, 1200 high",
         Channel::VIVO,
         1920,
         1080,
         {3200, 1800},
         0.85f * 1800.0f / 1200.0f},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        PanelFixture f(l.channel, l.width, l.height);
        f.tools.ShowPrivacyPolicy();
        glm::vec2 canvas = f.tools.object().getComponent<Canvas>()->size();
        EXPECT_NEAR(canvas.x, l.canvas.x, 0.5f);
        EXPECT_NEAR(canvas.y, l.canvas.y, 0.5f);
        SceneObject& picture = f.part("PrivacyPolicy/Panel");
        glm::vec3 scale = picture.transform().localScale;
        EXPECT_FLOAT_EQ(scale.x, l.scale);
        EXPECT_FLOAT_EQ(scale.y, l.scale);
        // An enlarged picture ends up with a z scale of 0; one left at its own size keeps 1.
        EXPECT_FLOAT_EQ(scale.z, l.scale == 1.0f ? 1.0f : 0.0f);
        glm::vec2 native = l.channel == Channel::OPPO ? glm::vec2(700, 400) : glm::vec2(900, 1200);
        EXPECT_EQ(picture.getComponent<UiRect>()->rectSize(), native);
    }
}

// A tall picture on a square screen: the width's limit (0.8 of the canvas's width, over 900)
// would make it taller than the canvas, so it grows only to 0.85 of the height.
TEST(NoticePanels, OnAScreenHardlyTallerThanWideATallPictureStaysWithinTheHeight) {
    PanelFixture f(Channel::VIVO, 4000, 4000);
    f.tools.ShowPrivacyPolicy();
    glm::vec2 canvas = f.tools.object().getComponent<Canvas>()->size();
    // Guards the premise: the width's limit must be above 900, or the picture would have no room
    // to grow by that rule. Following it on a square canvas of side c would make the picture 1200
    // * 0.8c / 900, about 1.07c, high.
    ASSERT_GT(0.8f * canvas.x, 900.0f);
    float scale = f.part("PrivacyPolicy/Panel").transform().localScale.y;
    EXPECT_FLOAT_EQ(scale, 0.85f * canvas.y / 1200.0f);
    EXPECT_GT(scale, 1.0f);
}

TEST(NoticePanels, MarginsInsetTheTextArea) {
    const std::pair<const char*, const char*> panels[] = {
        {"ShowPrivacyPolicy", "PrivacyPolicy/Panel/MaskView"},
        {"ShowAgeAppropriateTips", "AgeAppropriateTips/Panel/Content"}};
    for (auto [method, inset] : panels) {
        SCOPED_TRACE(method);
        PanelFixture f(Channel::OPPO);
        f.tools.object().callByName(method);
        const UiRect& rect = *f.part(inset).getComponent<UiRect>();
        EXPECT_EQ(corners(rect), glm::vec4(30, 50, -20, -100));
        EXPECT_EQ(rect.rectSize(), glm::vec2(700 - 30 - 20, 400 - 50 - 100));
    }
}

TEST(NoticePanels, OnePanelObjectIsCreatedOnceAndShownAgain) {
    PanelFixture f(Channel::OPPO);
    f.tools.ShowPrivacyPolicy();
    f.tools.ShowPrivacyPolicy();
    ObjectRef panel(f.part("PrivacyPolicy"));
    const UiRect& rect = *panel->getComponent<UiRect>();
    EXPECT_EQ(corners(rect), glm::vec4(0.0f));
    EXPECT_EQ(rect.rectSize(), glm::vec2(1080, 1920));

    f.part("PrivacyPolicy/Panel/Close").getComponent<Button>()->click();
    EXPECT_FALSE(panel->activeSelf());
    // Spoils the scale and turns the screen to landscape while the panel is hidden. Showing it
    // again must put the panel's own scale back to 1 but leave the picture at 864 / 700, where a
    // new layout would give 3.825.
    panel->transform().localScale = glm::vec3(0.5f);
    f.rt.platform().screenWidth = 1920;
    f.rt.platform().screenHeight = 1080;
    f.frames(1);
    f.tools.ShowPrivacyPolicy();

    int copies = 0;
    // Counts direct children by name, since a lookup by path yields one object even when there are
    // two.
    for (std::size_t i = 0; i < f.tools.object().childCount(); ++i) {
        copies += f.tools.object().child(i)->name() == "PrivacyPolicy";
    }
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(&f.part("PrivacyPolicy"), panel.get());
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(panel->transform().localScale, glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(f.part("PrivacyPolicy/Panel").transform().localScale.x, 864.0f / 700.0f)
        << "the layout is kept from the first showing";
}

// Every channel shows its own configuration asset; those without a slot show the default.
TEST(NoticePanels, ChannelsChooseTheirShippedConfiguration) {
    const std::pair<const char*, const char*> panels[] = {
        {"ShowPrivacyPolicy", "PrivacyPolicy"}, {"ShowAgeAppropriateTips", "AgeAppropriate"}};
    for (auto& [value, name] : EnumNames<Channel>::values) {
        bool slotted = QVRPanel::slotOf(value).has_value();
        for (auto [method, folder] : panels) {
            std::string asset =
                std::string("Notice/") + folder + "/" + (slotted ? name : "Default");
            SCOPED_TRACE(asset);
            // The empty path adds no overlay, so the shipped assets are the ones read.
            PanelFixture f(value, 1080, 1920, {});
            f.tools.object().callByName(method);
            Json expected = *f.rt.resources().loadResource(asset);
            std::string root =
                std::string(method) == "ShowPrivacyPolicy" ? "PrivacyPolicy" : "AgeAppropriateTips";
            const Text& text = *f.part(root).getComponentInChildren<Text>();
            EXPECT_EQ(text.text, expected["content"]);
            EXPECT_EQ(text.color, expected["color"] == "WHITE" ? kWhite : Color(0, 0, 0, 1));
            EXPECT_EQ(f.part(root + "/Panel").getComponent<Image>()->sprite.name,
                      expected["panel"]);
            EXPECT_EQ(f.part(root + "/Panel/Close").getComponent<Image>()->sprite.name,
                      expected["close"]);
            EXPECT_EQ(f.events, std::vector<std::string>{});
        }
    }
}

TEST(NoticePanels, BadConfigurationAssetsNameFileAndMember) {
    const std::pair<const char*, const char*> bad[] = {
        {R"({"top": "high"})", "member 'top'"},
        {R"({"colour": "BLACK"})", "member 'colour'"},
        {R"({"color": "GREEN"})", "member 'color'"},
        {R"({"panel": "NoSuchPicture"})", "member 'panel'"},
    };
    for (auto [json, member] : bad) {
        SCOPED_TRACE(json);
        // The process id keeps test programs running at the same time out of each other's
        // directory.
        std::filesystem::path root =
            std::filesystem::temp_directory_path() / ("pw-sdktools-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "resources/Notice/PrivacyPolicy");
        std::ofstream(root / "resources/Notice/PrivacyPolicy/XIAOMI.json") << json;
        // A plain ToolsFixture, since PanelFixture would create the tools in its constructor,
        // outside the try. The error is expected from creation alone, with no channel set and no
        // panel shown.
        ToolsFixture f(1080, 1920, root);
        try {
            f.createTools();
            ADD_FAILURE() << "no error";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("Notice/PrivacyPolicy/XIAOMI.json"),
                      std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(member), std::string::npos) << e.what();
        }
        std::filesystem::remove_all(root);
    }
}

}  // namespace
}  // namespace pw::test
