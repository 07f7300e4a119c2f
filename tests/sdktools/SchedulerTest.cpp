/*
 * Runs the keyed scheduler of the tools through a table of timed requests and compares the
 * callbacks that ran, frame by frame. For each case a fresh fixture sets the time scale, makes the
 * steps due before each frame and runs frames of 0.25 s, while the callbacks write to a shared
 * list. The order within a frame matters as much as the frame number, since a failing entry keeps
 * the keys after it from running.
 */
#include <memory>
#include <stdexcept>

#include "tests/sdktools/ToolsFixture.h"

namespace pw::test {
namespace {

// CancelSelf and CancelOther act from inside a running callback, while Cancel makes the step
// itself a RemoveKey call and needs no callback. Missing schedules an empty function.
enum class Act { Ok, Throw, ThrowOnce, Missing, CancelSelf, CancelOther, Cancel };

// A request (or, for Act::Cancel, a RemoveKey) made between frames, after `after` frames.
struct Step {
    // With 0 the step comes before frame 1. With 4 it comes between frames 4 and 5, so an
    // undelayed entry joins the pool in frame 5 and, with an interval of 0.5, fires in frame 7.
    int after = 0;
    std::string key;
    // An interval of 0 lets the entry fire in every later frame in which the walk reaches it.
    float interval = 0.0f;
    bool once = false;
    float delay = 0.0f;
    Act act = Act::Ok;
    std::string label = "";  // what the callback notes; the key when empty
    std::string other = "";  // the key that Act::CancelOther removes
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    double timeScale;
    int frames;
    std::vector<std::string> fired;  // "frame:label" for every callback run
};

// Every frame lasts 0.25 s of real time. A request made before frame 1 with no delay enters the
// pool in frame 1's task phase, after the tick, so its time first grows in frame 2.
const Case kCases[] = {
    {"repeats every interval of real time",
     {{.key = "a", .interval = 1.0f}},
     1.0,
     9,
     {"5:a", "9:a"}},
    {"the part of a frame past the interval is dropped",
     {{.key = "a", .interval = 0.6f}},
     1.0,
     7,
     {"4:a", "7:a"}},
    {"once-only fires once, then the key can be scheduled again",
     {{.key = "a", .interval = 0.5f, .once = true},
      {.after = 4, .key = "a", .interval = 0.5f, .once = true, .label = "again"}},
     1.0,
     9,
     {"3:a", "7:again"}},
    {"of two requests for one key the first past its delay wins",
     {{.key = "a", .delay = 0.5f, .label = "slow"},
      {.key = "a", .interval = 0.5f, .delay = 0.25f, .label = "fast"}},
     1.0,
     5,
     {"3:fast", "5:fast"}},
    {"with equal delays the earlier request wins",
     {{.key = "a", .interval = 0.5f, .label = "first"}, {.key = "a", .label = "second"}},
     1.0,
     5,
     {"3:first", "5:first"}},
    {"cancelling during the delay does not stop the entry",
     {{.key = "a", .once = true, .delay = 0.5f}, {.key = "a", .act = Act::Cancel}},
     1.0,
     5,
     {"3:a"}},
    {"time scale 0 holds delays but not the pool",
     {{.key = "a", .interval = 0.5f}, {.key = "b", .delay = 0.25f}},
     0.0,
     6,
     {"3:a", "5:a"}},
    {"a callback failing once ends the walk and fires again next frame",
     {{.key = "a", .interval = 0.5f, .act = Act::ThrowOnce}, {.key = "b", .interval = 0.5f}},
     1.0,
     6,
     {"3:a", "4:a", "4:b", "6:a", "6:b"}},
    {"a callback that keeps failing is never reset and blocks the keys after it",
     {{.key = "a", .interval = 0.5f, .act = Act::Throw}, {.key = "b", .interval = 0.25f}},
     1.0,
     5,
     {"2:b", "3:a", "4:a", "5:a"}},
    {"a missing callback fails like a failing one",
     {{.key = "a"}, {.key = "b", .act = Act::Missing}, {.key = "c"}},
     1.0,
     3,
     {"2:a", "3:a"}},
    {"a callback cancelling its own key ends the frame's walk",
     {{.key = "a", .interval = 0.5f, .act = Act::CancelSelf}, {.key = "b", .interval = 0.5f}},
     1.0,
     6,
     {"3:a", "4:b", "6:b"}},
    {"a key cancelled earlier in the frame ends the walk when reached",
     {{.key = "a", .interval = 0.5f, .act = Act::CancelOther, .other = "b"},
      {.key = "b"},
      {.key = "c"}},
     1.0,
     5,
     {"2:b", "2:c", "3:a", "4:c", "5:a", "5:c"}},
    {"cancelling a key already visited lets the walk go on",
     {{.key = "a"},
      {.key = "b", .interval = 0.5f, .act = Act::CancelOther, .other = "a"},
      {.key = "c"}},
     1.0,
     4,
     {"2:a", "2:c", "3:a", "3:b", "3:c", "4:c"}},
};

std::function<void()> callbackFor(const Step& s, QVRTools& tools, Runtime& rt,
                                  std::vector<std::string>& fired) {
    if (s.act == Act::Missing) return {};
    std::string label = s.label.empty() ? s.key : s.label;
    // The count sits behind a shared pointer, so copies of the std::function share it and
    // ThrowOnce throws on the first run only.
    auto calls = std::make_shared<int>(0);
    return [&tools, &rt, &fired, label, calls, act = s.act, key = s.key, other = s.other] {
        // Noted before the throw, so a failing run still appears in the list.
        fired.push_back(std::to_string(rt.frame()) + ":" + label);
        ++*calls;
        if (act == Act::Throw || (act == Act::ThrowOnce && *calls == 1)) {
            throw std::runtime_error("callback failed");
        }
        if (act == Act::CancelSelf) tools.RemoveKey(key);
        if (act == Act::CancelOther) tools.RemoveKey(other);
    };
}

TEST(KeyedScheduler, EdgeCases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ToolsFixture f;
        QVRTools& tools = f.createTools();
        f.rt.time().setTimeScale(c.timeScale);
        std::vector<std::string> fired;
        // One pass more than there are frames: the last makes any step due then but runs no frame.
        for (int frame = 0; frame <= c.frames; ++frame) {
            for (const Step& s : c.steps) {
                if (s.after != frame) continue;
                if (s.act == Act::Cancel) {
                    tools.RemoveKey(s.key);
                } else {
                    tools.Execute(callbackFor(s, tools, f.rt, fired), s.interval, s.key, s.once,
                                  s.delay);
                }
            }
            if (frame < c.frames) f.frames(1);
        }
        EXPECT_EQ(fired, c.fired);
        EXPECT_EQ(f.events, std::vector<std::string>{}) << "failures are swallowed silently";
    }
}

}  // namespace
}  // namespace pw::test
