// The HUD of a real level laid out on phone, tablet and window sizes, from the UI rectangles
// as the renderer places them (no display needed): every panel whole on screen with a margin and
// clear of the advert banner strip, no widget over another it does not belong to, every text
// inside its box, unbroken and large enough to read. With PW_LAYOUT_PICTURES=DIR each case is
// also drawn on a virtual display and written there as a PNG.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "app/ButtonLookup.h"
#include "app/GameSetup.h"
#include "engine/core/Runtime.h"
#include "engine/media/Camera.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFollow.h"
#include "engine/ui/UiRect.h"
#include "platform/ads/AdScreenOverlay.h"
#include "platform/render/Font.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/GlCapture.h"
#include "platform/render/TextLayout.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SystemAllocations.h"
#include "race/GameManager.h"
#include "race/PlayerScript.h"
#include "race/SliderScript.h"
#include "sdktools/QVRAgeAppropriate.h"
#include "sdktools/QVRPrivacyPolicy.h"
#include "sdktools/QVRTools.h"
#include "shell/canvasManager.h"
#include "tests/desktop/XvfbDisplay.h"

namespace pw::test {
namespace {

using Rect = UiRect::ScreenRect;

struct Screen {
    int width, height;
};

// Phones of 9:16 to 9:21 (CSS pixels), a tablet, and windows of other shapes.
const Screen kScreens[] = {{412, 915}, {360, 800}, {390, 844},  {768, 1024}, {540, 960},
                           {360, 840}, {800, 800}, {1280, 720}, {1920, 1080}};
// The phone whose texts must be at least 12 pixels; elsewhere at least 10.
const Screen kPhone{412, 915};
constexpr float kPhoneText = 12.0f, kOtherText = 10.0f;
// Text is held to this margin by its drawn lines, other widgets by their whole rectangle.
constexpr float kEdgeMargin = 8.0f;  // pixels between a widget and the screen's edge
// An index into the build list. SetUp skips the tests when the list has no such entry, and Game
// starts it.
constexpr int kLevel = 1;

// The slack lets neighbours touch or share up to half a pixel. With a ending at x = 100 and b
// starting at 99.6, the test 99.6 < 99.5 fails, so the two do not intersect.
bool intersects(const Rect& a, const Rect& b, float slack = 0.5f) {
    return a.min.x < b.max.x - slack && b.min.x < a.max.x - slack && a.min.y < b.max.y - slack &&
           b.min.y < a.max.y - slack;
}
// Here the slack widens the outer rectangle on each side, so rounding in the layout does not count
// as leaving it.
bool inside(const Rect& in, const Rect& out, float slack = 0.5f) {
    return in.min.x >= out.min.x - slack && in.min.y >= out.min.y - slack &&
           in.max.x <= out.max.x + slack && in.max.y <= out.max.y + slack;
}
std::string show(const Rect& r) {
    std::ostringstream s;
    s << "[" << r.min.x << "," << r.min.y << " .. " << r.max.x << "," << r.max.y << "]";
    return s.str();
}

// One widget as drawn.
struct Item {
    // Points into the running scene, so an item is good only while that scene object lives.
    const SceneObject* object = nullptr;
    std::string path;
    // In screen pixels with y growing upwards, so min is the lower left corner.
    Rect rect;
    enum class Kind { Image, Button, Text } kind = Kind::Image;
    // Reaches within a pixel of all four screen edges. Such backgrounds and dimmers are left out
    // of the fault checks.
    bool fullScreen = false;
    bool covered = false;   // under a dimmed screen drawn after it
    bool inButton = false;  // part of a button (its picture, icon or caption)
    bool followed = false;  // placed over the 3D scene by a follower
    // Texts: the size drawn at, the lines' extent, a word broken across lines.
    float pixels = 0.0f;
    // The rectangle around the laid out lines, in screen pixels. It can be larger than rect, which
    // is how an overflowing text is noticed.
    Rect ink;
    bool brokenWord = false;
};

// The search begins at b's parent, so an object does not count as its own ancestor.
bool isAncestor(const SceneObject* a, const SceneObject* b) {
    for (const SceneObject* o = b->parent(); o; o = o->parent()) {
        if (o == a) return true;
    }
    return false;
}

// Every visible widget of every canvas in drawing order, placed as the renderer places them:
// the layout's rectangle scaled by its own and its ancestors' scales about their pivots.
class LayoutWalk {
  public:
    // Takes a snapshot: the items describe the scene at this moment, and a new walk is needed
    // after further frames. The screen size is read first because add() needs it to recognise
    // full-screen items.
    LayoutWalk(Runtime& rt, const Font& font) : font_(font) {
        screen_ = rt.platform().screenSize();
        std::vector<Canvas*> canvases;
        // The predicate is used only to collect canvases; it returns false for each object so that
        // the search goes on through the whole scene.
        rt.findFirst([&](SceneObject& o) {
            if (auto* c = o.getComponent<Canvas>()) canvases.push_back(c);
            return false;
        });
        // Canvases of equal sortOrder keep the order they were found in. Order matters here,
        // because a dimmer covers just the items recorded before it.
        std::stable_sort(canvases.begin(), canvases.end(),
                         [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
        for (Canvas* c : canvases) visit(c->object(), {1.0f, 1.0f}, {0.0f, 0.0f}, c->scaleFactor());
    }
    std::vector<Item> items;

  private:
    // Raw layout rectangles are mapped to drawn ones by offset + scale * point, and both values
    // are handed down to the children. An inactive object ends the walk for its whole subtree.
    void visit(const SceneObject& o, glm::vec2 scale, glm::vec2 offset, float canvasScale) {
        if (!o.activeSelf()) return;
        Rect raw = UiRect::screenRectOf(o);
        glm::vec2 k(o.transform().localScale);
        // A canvas's own scale is kept out of this mapping; its scaleFactor travels separately as
        // canvasScale and is applied to the text size.
        if (k != glm::vec2(1.0f) && !o.getComponent<Canvas>()) {
            const UiRect* r = o.getComponent<UiRect>();
            glm::vec2 pivot = raw.min + (raw.max - raw.min) * (r ? r->pivot : glm::vec2(0.5f));
            // Scaling by k about a pivot maps p to k * p + pivot * (1 - k). A rectangle from 100
            // to 200 with its pivot at 150 and k = 0.5 gets offset 75 and is drawn from 125 to
            // 175. The offset has to be updated before scale, since it needs the ancestors' scale
            // without k.
            offset = offset + scale * pivot * (glm::vec2(1.0f) - k);
            scale = scale * k;
        }
        Rect rect{offset + scale * raw.min, offset + scale * raw.max};
        // Set before add() and cleared after the children, so the follower itself and everything
        // below it are marked as followed.
        if (o.getComponent<UiFollow>()) following_ = &o;
        add(o, rect, scale.y * canvasScale);
        for (std::size_t i = 0; i < o.childCount(); ++i)
            visit(*o.child(i), scale, offset, canvasScale);
        if (following_ == &o) following_ = nullptr;
    }

    // One object can give two items: a button or image first, then its text. An enabled button
    // stands for its own image as well, so the two are not compared with each other.
    void add(const SceneObject& o, const Rect& rect, float textScale) {
        Item item;
        item.object = &o;
        item.path = o.path();
        item.rect = rect;
        item.fullScreen = rect.min.x <= 1 && rect.min.y <= 1 && rect.max.x >= screen_.x - 1 &&
                          rect.max.y >= screen_.y - 1;
        // The second test keeps the button itself out, so that the flag marks only what lies below
        // it.
        item.inButton = o.getComponentInParent<Button>() != nullptr && !o.getComponent<Button>();
        item.followed = following_ != nullptr;
        if (const auto* b = o.getComponent<Button>(); b && b->enabled()) {
            item.kind = Item::Kind::Button;
            items.push_back(item);
        } else if (const auto* image = o.getComponent<Image>(); image && image->enabled()) {
            // A full-screen image of at least 0.3 alpha hides what was drawn so far, including
            // items of canvases further back. The loop runs before the image is pushed, so the
            // dimmer does not cover itself, and later items stay uncovered. A fainter image covers
            // nothing.
            if (item.fullScreen && image->color.a >= 0.3f) {
                for (Item& before : items) before.covered = true;
            }
            items.push_back(item);
        }
        // Empty texts draw nothing and are left out. The text is pushed after any image of the
        // same object, so a full-screen dimmer does not cover its own caption.
        if (const auto* text = o.getComponent<Text>();
            text && text->enabled() && !text->text.empty()) {
            item.kind = Item::Kind::Text;
            measure(item, *text, textScale);
            items.push_back(item);
        }
    }

    // As the painter lays a text out: one or two lines centred, a paragraph from the top left.
    void measure(Item& item, const Text& text, float textScale) {
        glm::vec2 box = item.rect.max - item.rect.min;
        TextBlock laid = layoutText(font_, text.text, static_cast<float>(text.fontSize) * textScale,
                                    text.lineSpacing, box);
        // The size comes from the finished layout, not from fontSize, so the readability check
        // judges what is really drawn.
        item.pixels = laid.pixels;
        float top = laid.paragraph ? box.y : (box.y + laid.height()) * 0.5f;
        float left = box.x, right = 0.0f;
        for (const TextLine& line : laid.lines) {
            // A line wider than its box starts left of it: 120 pixels in a box of 100 give x = -10
            // and a right end of 110, and faults() then reports the overflow.
            float x = laid.paragraph ? 0.0f : (box.x - line.width) * 0.5f;
            left = std::min(left, x);
            right = std::max(right, x + line.width);
            // line.end is the index of the first character after the line. If that is neither a
            // space nor a newline, the line stopped inside a word. The check for the text's end
            // also keeps the index within chars.
            bool endsText = line.end >= laid.chars.size();
            char32_t next = endsText ? U' ' : laid.chars[line.end];
            if (!endsText && next != U' ' && next != U'\n') item.brokenWord = true;
        }
        // Without lines the starting values would leave a rectangle whose left side lies right of
        // its right side.
        if (laid.lines.empty()) left = right = 0.0f;
        item.ink = {item.rect.min + glm::vec2(left, top - laid.height()),
                    item.rect.min + glm::vec2(right, top)};
    }

    const Font& font_;
    glm::vec2 screen_{0.0f};
    // The follower whose subtree is being visited, or null outside of one.
    const SceneObject* following_ = nullptr;
};

// Widgets meant to overlap: a title and its shadow, the level markers on their track, and a
// toast, which passes over whatever is on screen.
bool meantToOverlap(const Item& a, const Item& b) {
    // Looks at the object and its ancestors, so a child of a named widget shares its exemption.
    // Only the start of a name has to match, so LevelMarker also covers names with a suffix.
    auto named = [](const Item& i, const std::string& prefix) {
        for (const SceneObject* o = i.object; o; o = o->parent()) {
            if (o->name().rfind(prefix, 0) == 0) return true;
        }
        return false;
    };
    // Tries both ways round, because the caller passes the items in drawing order and either one
    // may come first.
    auto pair = [&](const std::string& x, const std::string& y) {
        return (named(a, x) && named(b, y)) || (named(a, y) && named(b, x));
    };
    return pair("TitleShadow", "Title") || pair("Track", "LevelMarker") || named(a, "Toast") ||
           named(b, "Toast");
}

// A level of the game at one screen size, ready for its HUD to be looked at.
struct Game {
    // The order counts: the screen size and the stored settings must be in place before start(),
    // so that the level begins with them. The HUD is fetched last, after the level has run three
    // frames.
    explicit Game(Screen s, const std::function<void(SettingsStore&)>& stored = {}) {
        configureGame(rt, HostOptions{"none", {}});
        resize(s);
        if (stored) stored(rt.store());
        rt.start(kLevel);
        frames(3);
        hud = canvasManager::Instance.get();
    }
    // Only changes the numbers the platform reports. Frames have to run afterwards before the
    // layout is looked at.
    void resize(Screen s) {
        rt.platform().screenWidth = s.width;
        rt.platform().screenHeight = s.height;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.runFrame(1.0 / 60.0);
    }
    // The button is found by name, not by a point on the screen. A missing button fails the test,
    // but the assertion returns from this helper only, and the step that called it goes on.
    void press(const std::string& name) {
        Button* b = findButton(rt, name);
        ASSERT_TRUE(b) << "no button " << name;
        b->click();
        frames(2);
    }
    // An empty reference changes nothing; a frame runs either way, so the next check sees the
    // scene after an update.
    void shown(const ObjectRef& panel, bool on) {
        if (SceneObject* o = panel.get()) o->setActive(on);
        frames(1);
    }
    QVRTools& tools() { return *rt.findAny("QVRTools")->getComponent<QVRTools>(); }
    // Shows a notice as laid out for a channel; drop() lets the next showing lay it out anew.
    template <class Panel>
    void notice(Channel channel) {
        // The channel must be set before the notice is shown, because the panel is laid out for
        // the channel in force at that time.
        tools().SetChannel(channel);
        if constexpr (std::is_same_v<Panel, QVRPrivacyPolicy>) {
            tools().ShowPrivacyPolicy();
        } else {
            tools().ShowAgeAppropriateTips();
        }
        frames(2);
    }
    template <class Panel>
    void drop() {
        // Having no such panel is not an error. The frame at the end runs after the destruction
        // and the return to OPPO, before the next step enters.
        if (auto* panel = rt.findObjectOfType<Panel>()) rt.destroy(&panel->object());
        tools().SetChannel(Channel::OPPO);
        frames(1);
    }

    Runtime rt;
    canvasManager* hud = nullptr;
};

// A way through the HUD: each step brings up one screen, checked in turn.
struct Step {
    // Ends up in the failure trace and the picture's file name, so two steps of one name would
    // write to the same PNG.
    const char* name;
    std::function<void(Game&)> enter;
    // Must undo what enter brought up, since one Game goes through the steps in turn and leftovers
    // would show up in the next check.
    std::function<void(Game&)> leave;
};

// Built once and shared by the tests. The order is part of the design: race is not undone, so
// lose, win and reward appear over a race in progress. One test also picks the first three steps
// by index.
const std::vector<Step>& steps() {
    static const std::vector<Step> all = {
        {"start menu", [](Game&) {}, [](Game&) {}},
        {"shop",
         [](Game& g) {
             // Opens the shop and picks an entry, so the screen is checked with a choice made in
             // it.
             g.press("ShopButton");
             g.press("ShopParent/2");
         },
         [](Game& g) { g.press("CloseShopButton"); }},
        {"privacy notice OPPO", [](Game& g) { g.notice<QVRPrivacyPolicy>(Channel::OPPO); },
         [](Game& g) { g.drop<QVRPrivacyPolicy>(); }},
        {"age notice OPPO", [](Game& g) { g.notice<QVRAgeAppropriate>(Channel::OPPO); },
         [](Game& g) { g.drop<QVRAgeAppropriate>(); }},
        {"privacy notice HUAWEI", [](Game& g) { g.notice<QVRPrivacyPolicy>(Channel::HUAWEI); },
         [](Game& g) { g.drop<QVRPrivacyPolicy>(); }},
        {"age notice HUAWEI", [](Game& g) { g.notice<QVRAgeAppropriate>(Channel::HUAWEI); },
         [](Game& g) { g.drop<QVRAgeAppropriate>(); }},
        {"privacy notice VIVO", [](Game& g) { g.notice<QVRPrivacyPolicy>(Channel::VIVO); },
         [](Game& g) { g.drop<QVRPrivacyPolicy>(); }},
        {"age notice VIVO", [](Game& g) { g.notice<QVRAgeAppropriate>(Channel::VIVO); },
         [](Game& g) { g.drop<QVRAgeAppropriate>(); }},
        {"privacy notice XIAOMI", [](Game& g) { g.notice<QVRPrivacyPolicy>(Channel::XIAOMI); },
         [](Game& g) { g.drop<QVRPrivacyPolicy>(); }},
        {"age notice XIAOMI", [](Game& g) { g.notice<QVRAgeAppropriate>(Channel::XIAOMI); },
         [](Game& g) { g.drop<QVRAgeAppropriate>(); }},
        {"privacy notice P_4399", [](Game& g) { g.notice<QVRPrivacyPolicy>(Channel::P_4399); },
         [](Game& g) { g.drop<QVRPrivacyPolicy>(); }},
        {"age notice P_4399", [](Game& g) { g.notice<QVRAgeAppropriate>(Channel::P_4399); },
         [](Game& g) { g.drop<QVRAgeAppropriate>(); }},
        {"privacy notice NONE", [](Game& g) { g.notice<QVRPrivacyPolicy>(Channel::NONE); },
         [](Game& g) { g.drop<QVRPrivacyPolicy>(); }},
        {"age notice NONE", [](Game& g) { g.notice<QVRAgeAppropriate>(Channel::NONE); },
         [](Game& g) { g.drop<QVRAgeAppropriate>(); }},
        {"toast",
         [](Game& g) {
             // A toast may lie over other widgets, but its margin, box and text size are still
             // checked. Leaving runs 240 frames, four seconds of game time, before the pause
             // screen is entered.
             g.tools().ShowToast("Advertisement request failed", 70);
             g.frames(2);
         },
         [](Game& g) { g.frames(240); }},
        {"pause", [](Game& g) { g.press("PauseButton"); },
         [](Game& g) { g.press("ResumeButton"); }},
        {"race",
         [](Game& g) {
             // Thirty frames are half a second of racing, so the HUD is checked in motion and not
             // at the moment of the press.
             g.press("PlayButton");
             g.frames(30);
         },
         [](Game&) {}},
        {"lose",
         [](Game& g) {
             // The result is forced by calling the HUD directly, so the screen does not depend on
             // how a race turns out.
             g.hud->FailMethod();
             g.frames(2);
         },
         [](Game& g) { g.shown(g.hud->LoosePanel, false); }},
        {"win",
         [](Game& g) {
             // Gives the reward label a text of realistic width before the panel opens, so its box
             // and its neighbours are tested against it.
             if (Text* reward = g.hud->noText.get()) reward->text = "X500";
             g.hud->WinMethod();
             g.frames(50);  // the coins out on their ring
         },
         [](Game& g) { g.shown(g.hud->winPanel, false); }},
        {"reward", [](Game& g) { g.shown(g.hud->rewardPanel, true); },
         [](Game& g) { g.shown(g.hud->rewardPanel, false); }},
    };
    return all;
}

// The faults of one screen of the HUD, one line each.
std::vector<std::string> faults(Runtime& rt, const Font& font, float minText) {
    const glm::vec2 screen = rt.platform().screenSize();
    const float strip = AdScreenOverlay::stripHeight(screen);
    // On the 412 by 915 phone this runs from 8 to 404 across and from 8 to 907 upwards.
    const Rect safe{glm::vec2(kEdgeMargin), screen - glm::vec2(kEdgeMargin)};
    // With y growing upwards the banner takes the lowest part of the screen, from 0 to strip.
    const Rect aboveStrip{{0.0f, strip}, screen};
    LayoutWalk walk(rt, font);
    std::vector<std::string> out;
    std::vector<const Item*> blocks;
    for (const Item& i : walk.items) {
        // Full-screen items reach the edges by design, and followed ones go where the 3D scene
        // puts them, so neither is held to the layout rules.
        if (i.fullScreen || i.followed) continue;
        // A text is judged by its lines, not by its box, which may be far larger than what is
        // drawn.
        const Rect& drawn = i.kind == Item::Kind::Text ? i.ink : i.rect;
        if (!inside(drawn, safe)) out.push_back(i.path + " leaves the screen: " + show(drawn));
        // Widgets under a dimmer may lie on the strip, but they still have to keep the screen
        // margin checked above.
        if (!i.covered && !inside(drawn, aboveStrip))
            out.push_back(i.path + " is under the banner strip: " + show(drawn));
        if (i.kind == Item::Kind::Text) {
            if (!inside(i.ink, i.rect, 1.0f))
                out.push_back(i.path + " overflows its box: " + show(i.ink) + " in " +
                              show(i.rect));
            if (i.brokenWord) out.push_back(i.path + " breaks a word across lines");
            if (i.pixels < minText)
                out.push_back(i.path + " is " + std::to_string(i.pixels) + " px high");
        }
        // Captions do not take part in the overlap check below, so this is where one too long for
        // its button is caught.
        if (i.inButton && i.kind == Item::Kind::Text) {
            const SceneObject* b = &i.object->getComponentInParent<Button>()->object();
            Rect button = UiRect::screenRectOf(*b);
            if (!inside(i.ink, button, 1.0f)) out.push_back(i.path + " spills out of its button");
        }
        // Parts of a button are represented by the button's own item, and covered widgets cannot
        // clash with what is drawn over them.
        if (!i.covered && !i.inButton) blocks.push_back(&i);
    }
    // Starting b after a compares each pair once, so an overlap is reported in one line.
    for (std::size_t a = 0; a < blocks.size(); ++a) {
        for (std::size_t b = a + 1; b < blocks.size(); ++b) {
            const Item& x = *blocks[a];
            const Item& y = *blocks[b];
            // An object's image and its text are two items of the same object, and a child
            // normally lies on its parent, so neither counts as a clash. Siblings are compared.
            if (x.object == y.object || isAncestor(x.object, y.object) ||
                isAncestor(y.object, x.object) || meantToOverlap(x, y))
                continue;
            const Rect& rx = x.kind == Item::Kind::Text ? x.ink : x.rect;
            const Rect& ry = y.kind == Item::Kind::Text ? y.ink : y.rect;
            if (intersects(rx, ry)) out.push_back(x.path + " overlaps " + y.path);
        }
    }
    return out;
}

// Draws the running game into a PNG at the screen's size.
class Pictures {
  public:
    Pictures() {
        const char* dir = std::getenv("PW_LAYOUT_PICTURES");
        // Without the variable dir_ stays empty, which makes take() return at once. The layout
        // checks need no pictures.
        if (!dir) return;
        // Created before the display and declared before it too, so it is destroyed after the
        // display is gone.
        driverState_.emplace();
        xvfb_.emplace();
        // A display that did not start also leaves dir_ empty: the pictures are skipped and the
        // tests go on.
        if (!xvfb_->ok()) return;
        dir_ = dir;
        std::filesystem::create_directories(dir_);
    }
    void take(Runtime& rt, const std::string& name) {
        if (dir_.empty()) return;
        glm::ivec2 size(rt.platform().screenWidth, rt.platform().screenHeight);
        std::string why;
        // Each picture has its own window at the current size. The window is declared before the
        // renderer and the capture, so it outlives both.
        auto window = SdlWindow::open({"layout", size.x, size.y, false, false}, why);
        ASSERT_TRUE(window) << why;
        FrameRenderer renderer(rt, window->gles());
        GlCapture capture(renderer);
        ASSERT_TRUE(capture.capture(dir_ / (name + ".png"), size.x, size.y, 1, why)) << why;
    }

  private:
    std::optional<SystemAllocations> driverState_;
    std::optional<XvfbDisplay> xvfb_;
    std::filesystem::path dir_;
};

// The screen {412, 915} with "start menu" gives 412x915-start-menu, which has no spaces and can
// serve as a file name.
std::string caseName(Screen s, const char* step) {
    std::string name = std::to_string(s.width) + "x" + std::to_string(s.height) + "-" + step;
    std::replace(name.begin(), name.end(), ' ', '-');
    return name;
}

class HudLayout : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!font_.load(Font::systemFaces())) GTEST_SKIP() << "no DejaVu Sans to measure texts";
        // This runtime is configured but not started; it serves only to read the build list. The
        // size is tested before the entry is looked up, so a short list leads to a skip and not to
        // a read past its end.
        Runtime probe;
        configureGame(probe, HostOptions{"none", {}});
        if (static_cast<int>(probe.buildList().size()) <= kLevel ||
            probe.buildList()[kLevel].empty())
            GTEST_SKIP() << "the build list has no level " << kLevel << " yet";
    }
    void check(Game& g, Screen s, const char* step, float minText) {
        SCOPED_TRACE(caseName(s, step));
        // ADD_FAILURE does not stop the test, so the faults of a screen are listed together and
        // its picture is still taken.
        for (const std::string& f : faults(g.rt, font_, minText)) ADD_FAILURE() << f;
        pictures_.take(g.rt, caseName(s, step));
    }
    Font font_;
    Pictures pictures_;
};

TEST_F(HudLayout, EveryScreenFitsEverySizeWithoutOverlapsInReadableText) {
    for (Screen s : kScreens) {
        // A new game for each size, so the level starts at that size. Resizing a running game is
        // the next test's subject.
        Game g(s);
        ASSERT_TRUE(g.hud);
        // Both sides have to match: the narrower 360 by 800 phone is held to the 10 pixel limit.
        const bool phone = s.width == kPhone.width && s.height == kPhone.height;
        for (const Step& step : steps()) {
            step.enter(g);
            check(g, s, step.name, phone ? kPhoneText : kOtherText);
            step.leave(g);
        }
    }
}

// The window is resized after the level started (the scale rule ran for its first size).
TEST_F(HudLayout, AResizedWindowKeepsTheLayoutWhole) {
    Game g({540, 960});
    for (Screen s : {Screen{768, 1024}, Screen{1280, 720}, Screen{390, 844}}) {
        g.resize(s);
        // Gives the running HUD two frames to take up the new size before it is measured.
        g.frames(2);
        // The start menu, the shop and the OPPO privacy notice. They are taken by position, so
        // reordering steps() changes what is tested here.
        for (const Step& step : {steps()[0], steps()[1], steps()[2]}) {
            step.enter(g);
            check(g, s, step.name, kOtherText);
            step.leave(g);
        }
    }
}

// During the win the coins fly to a counter in sight, and once burst they leave the reward and
// the buttons clear.
TEST_F(HudLayout, WinCoinsHangClearOfTheRewardAndFlyToACounterInSight) {
    for (Screen s : {kPhone, Screen{768, 1024}, Screen{1280, 720}}) {
        SCOPED_TRACE(caseName(s, "win"));
        Game g(s);
        g.hud->WinMethod();
        // At 60 frames a second this is about 0.92 seconds after the win.
        g.frames(55);  // most of the burst's second
        SceneObject* counter = g.hud->coinReachPos.get();
        ASSERT_TRUE(counter && counter->activeInHierarchy());
        LayoutWalk walk(g.rt, font_);
        auto fx = g.hud->pS.get()->object().getComponent<ParticleSystem>();
        ASSERT_EQ(fx->particles().size(), 20u);
        // Half the drawn width of a coin: its start size times the system's unit scale gives
        // pixels, and each coin is then treated as a square around its position.
        const float r = fx->startSize * fx->unitScale() * 0.5f;
        for (const Item& i : walk.items) {
            if (i.covered) continue;
            if (i.object == counter) continue;
            const std::string& n = i.object->name();
            if (n != "NoText" && n != "DoubleCoinsButton" && n != "ContinueButton") continue;
            const Rect& drawn = i.kind == Item::Kind::Text ? i.ink : i.rect;
            for (const Particle& p : fx->particles()) {
                Rect coin{glm::vec2(p.position) - r, glm::vec2(p.position) + r};
                EXPECT_FALSE(intersects(coin, drawn)) << n << " under a coin at " << show(coin);
            }
        }
        // Starts as true so that a counter absent from the walk fails the test too.
        bool counterCovered = true;
        for (const Item& i : walk.items) {
            if (i.object == counter) counterCovered = i.covered;
        }
        EXPECT_FALSE(counterCovered) << "the coin counter is under the win panel's dim";
    }
}

// With the red character chosen the runner looks like the red rival: its bar, its tag and the
// marker over its head take its colour, and the marker follows the runner, not the rival.
TEST_F(HudLayout, ThePlayersBarAndMarkerTakeTheirLooksColourAndFollowTheRunner) {
    // Written before the level starts. The value 1 of charno selects the second character,
    // child(1), which the test confirms below to be the active one.
    Game g(kPhone, [](SettingsStore& store) {
        store.setInt("1", 1);
        store.setInt("2", 1);
        store.setInt("charno", 1);
    });
    g.frames(2);
    PlayerScript* runner = GameManager::Instance->player.get();
    ASSERT_TRUE(runner);
    const Color red = runner->CharactersParent->child(1)->getComponent<Material>()->color;
    ASSERT_TRUE(runner->CharactersParent->child(1)->activeSelf());
    // Leaves alpha out, since only the hue of bar, tag and pin has to agree with the character's
    // material.
    auto rgb = [](const Color& c) { return glm::vec3(c); };
    SceneObject* bar = g.rt.findFirst([](SceneObject& o) {
        auto* s = o.getComponent<SliderScript>();
        return s && s->isPlayer;
    });
    ASSERT_TRUE(bar);
    EXPECT_EQ(rgb(bar->findChild("Fill")->getComponent<Image>()->color), rgb(red));
    EXPECT_EQ(rgb(bar->findChild("Tag")->getComponent<Image>()->color), rgb(red));
    SceneObject* marker = g.rt.find("PlayerMarker");
    ASSERT_TRUE(marker);
    EXPECT_EQ(rgb(marker->findChild("Pin")->getComponent<Image>()->color), rgb(red));
    const Camera* camera = Camera::main(g.rt);
    auto seen = [&](const char* name) {
        return glm::vec2(camera->worldToScreenPoint(g.rt.find(name)->transform().position()));
    };
    Rect pin = UiRect::screenRectOf(*marker);
    // The middle of the marker's lower edge, the point that should hang over the runner.
    glm::vec2 at((pin.min.x + pin.max.x) * 0.5f, pin.min.y);
    // The marker must be within two pixels of the runner sideways and higher on the screen, while
    // the rival is over 40 pixels away, so following the wrong one cannot pass.
    EXPECT_NEAR(at.x, seen("Player").x, 2.0f);
    EXPECT_GT(at.y, seen("Player").y);
    EXPECT_GT(std::abs(at.x - seen("Ai").x), 40.0f);
    // A change of character in the shop changes the colour.
    g.press("ShopButton");
    // Shop entries count from 1 and characters from 0, so entry 1 should bring the colour of
    // child(0).
    g.press("ShopParent/1");
    g.frames(2);
    const Color blue = runner->CharactersParent->child(0)->getComponent<Material>()->color;
    EXPECT_EQ(rgb(bar->findChild("Fill")->getComponent<Image>()->color), rgb(blue));
}

}  // namespace
}  // namespace pw::test
