#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/KeyControls.h"
#include "app/PlayLoop.h"
#include "app/play/PlainView.h"
#include "app/play/TerminalKeys.h"
#include "engine/core/Runtime.h"
#include "race/PlayerScript.h"
#include "race/levelloader.h"

// A person at the keys of the headless view, in plain lines: the keys a terminal sends, what a
// steering key held down drags, and a level steered and finished at the keys.

namespace pw {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// A terminal's key repeat: the first repeat half a second after the press, then 30 a second.
constexpr double kRepeatDelay = 0.5, kRepeatEvery = 1.0 / 30.0;
// How far ahead the person looks along the route, and how far off it lets the heading be.
constexpr float kLookAhead = 3.0f, kSlack = 3.0f;

TEST(TerminalKeys, ArrowsAreTheSteeringKeysAndOtherSequencesAreDropped) {
    struct Case {
        std::string bytes;
        std::string keys;  // what is taken, in order
        std::string left;  // what stays for the next read
    };
    const Case cases[] = {
        {"P", "p", ""},
        {"\x1b[D\x1b[C", "ad", ""},
        {"\x1bOD\x1bOC", "ad", ""},   // the keypad's application mode
        {"\x1b[1;5Dq", "aq", ""},     // with a modifier
        {"\x1b[A\x1b[6~r", "r", ""},  // up and page down do nothing
        {"c\x1b[", "c", "\x1b["},     // cut short: the rest comes with the next read
        {"\x1bx", "x", ""},           // a lone Escape
    };
    for (const Case& c : cases) {
        std::string bytes = c.bytes, keys;
        while (std::optional<char> key = takeKey(bytes)) keys += *key;
        EXPECT_EQ(keys, c.keys) << c.bytes;
        EXPECT_EQ(bytes, c.left) << c.bytes;
    }
}

// Level 1 in `play` with the keys of `person`, which sees the game as a player sees the screen;
// it returns the key it presses this frame, if any.
struct KeyGame {
    using Person = std::function<std::optional<char>(Runtime&, double clock)>;

    explicit KeyGame(Person who) : person(std::move(who)) {
        rt.random().reseed(1);
        configureGame(rt, HostOptions{"sim", {}});
        rt.platform().launchOptions[levelloader::kLaunchLevel] = 1;
        options.levels = 1;
        view =
            std::make_unique<PlainView>(out, ViewSettings{}, [this] { return person(rt, clock); });
        loop = std::make_unique<PlayLoop>(rt, *view, options);
        rt.start(0);
    }

    // Plays until the level is finished or `seconds` have passed; false if it is not finished.
    bool playFor(double seconds) {
        for (double end = clock + seconds; clock < end; clock += kFrame) {
            if (!loop->frame(kFrame)) {
                loop->finish();
                return true;
            }
        }
        return false;
    }

    PlayerScript* runner() {
        SceneObject* o = rt.find("Player");
        return o ? o->getComponent<PlayerScript>() : nullptr;
    }
    float heading() {
        glm::vec3 f = runner()->transform().forward();
        return static_cast<float>(std::atan2(f.x, f.z) * 180.0 / std::numbers::pi);
    }
    bool visible(const char* name) {
        SceneObject* o = rt.findAny(name);
        return o && o->activeInHierarchy();
    }

    Runtime rt;
    PlayOptions options;
    std::ostringstream out;
    Person person;
    std::unique_ptr<PlainView> view;
    std::unique_ptr<PlayLoop> loop;
    double clock = 0.0;
};

// What a terminal sends for a key held from `from` to `until`: the press, then its repeats.
bool keySent(double clock, double from, double until) {
    if (clock < from || clock >= until) return false;
    double t = clock - from;
    if (t < kFrame) return true;
    if (t < kRepeatDelay) return false;
    double sinceRepeat = std::fmod(t - kRepeatDelay, kRepeatEvery);
    return sinceRepeat < kFrame;
}

float turned(float from, float to) {
    return std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
}

// The pointer and its drag that keys give on a bare runtime, frame by frame: the turn a runner
// at 2 degrees a unit would make while the pointer is held.
struct KeyDrag {
    explicit KeyDrag(bool steers = true) : keys(rt, steers) {}

    // Frames of `seconds` with the key sent as a terminal sends a key held for `held`.
    float turn(char key, double held, double seconds) {
        float degrees = 0.0f;
        for (double t = 0.0; t < seconds; t += kFrame) {
            if (keySent(t, 0.0, held)) keys.press(key);
            keys.beforeFrame(kFrame);
            rt.runFrame(kFrame);
            if (rt.input().pointerHeld()) degrees += rt.input().axis("Mouse X") * 2.0f;
        }
        return degrees;
    }

    Runtime rt;
    KeyControls keys;
};

TEST(KeyPlay, AHeldSteeringKeyDragsAScreenWidthASecondAndATapALittle) {
    KeyDrag drag;
    float tap = drag.turn('d', kFrame, 0.5);
    EXPECT_NEAR(tap, 0.2f * 90.0f, 2.0f) << "a tap counts as held a fifth of a second";
    EXPECT_FALSE(drag.rt.input().pointerHeld()) << "and lets go after it";
    // The press, a pause until the repeats begin, then a second of them and a moment after.
    float held = drag.turn('a', 1.5, 2.0);
    EXPECT_NEAR(held, -(0.2f + 1.0f + 0.1f) * 90.0f, 4.0f);
    EXPECT_FALSE(drag.rt.input().pointerHeld());
    EXPECT_EQ(drag.rt.input().axis("Mouse X"), 0.0f);

    KeyDrag autopilot(false);  // the autopilot has the pointer
    EXPECT_EQ(autopilot.turn('d', 1.0, 1.0), 0.0f);
    EXPECT_FALSE(autopilot.rt.input().pointerHeld());
}

// The person looks where the route of the level goes a few units ahead of the runner and holds
// Left or Right while the runner heads more than a few degrees off it; it presses play, and
// continue once the level is won.
TEST(KeyPlay, APersonAtTheKeysSteersLevelOneToAWinInPlainLines) {
    struct Hold {
        char key = 0;
        double since = 0.0;
    } hold;
    KeyGame* self = nullptr;
    KeyGame game([&](Runtime& rt, double clock) -> std::optional<char> {
        if (self->visible("PlayButton")) return 'p';
        if (self->visible("ContinueButton") || self->visible("RewardButton")) return 'c';
        PlayerScript* runner = self->runner();
        SceneObject* route = rt.find("AutopilotRoute");
        char want = 0;
        if (runner && route && runner->hasStarted() && !runner->hasEnded()) {
            glm::vec3 at = runner->transform().position();
            glm::vec3 aim = route->child(route->childCount() - 1)->transform().position();
            for (std::size_t i = 0; i < route->childCount(); ++i) {
                glm::vec3 p = route->child(i)->transform().position();
                if (p.z > at.z + kLookAhead) {
                    aim = p;
                    break;
                }
            }
            float wanted = static_cast<float>(std::atan2(aim.x - at.x, aim.z - at.z) * 180.0 /
                                              std::numbers::pi);
            float off = turned(self->heading(), wanted);
            if (off > kSlack) want = 'd';
            if (off < -kSlack) want = 'a';
        }
        if (want != hold.key) hold = {want, clock};
        if (want && keySent(clock, hold.since, 1e9)) return want;
        return std::nullopt;
    });
    self = &game;
    ASSERT_TRUE(game.playFor(120.0)) << game.out.str();
    std::string text = game.out.str();
    EXPECT_NE(text.find("level 1: won in "), std::string::npos) << text;
    EXPECT_NE(text.find("1 of 1 races won"), std::string::npos) << text;
    EXPECT_EQ(text.find("drowned"), std::string::npos) << text;
}

}  // namespace
}  // namespace pw
