/*
 * Stands between the caller and the runtime's frames and turns what happens into script text.
 * Clicks, advert answers, screen changes and key steps collect as lines in events_, while each
 * frame's duration, axes and pointer position collect in frames_. When both hold something, the
 * frames are written first, because they ran before those events. The constructor writes the boot
 * line, runFrame must then drive every frame that is to be recorded, and finish closes the script
 * with its dump steps.
 */
#include "app/record/SessionRecorder.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/ButtonLookup.h"
#include "app/Dumps.h"
#include "app/Script.h"
#include "app/record/ContentVersion.h"
#include "app/record/RecordNumbers.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "host/SimHost.h"

namespace pw {
namespace {

using Ordered = nlohmann::ordered_json;

// ordered_json keeps the keys in the order they are set here. The advert screen, channel and level
// appear only when they apply. The store is copied as it stands, so a call after the game has
// changed it would record a later starting point.
Ordered bootLine(Runtime& rt, const RecordingStart& start, bool advertScreen) {
    const Platform& p = rt.platform();
    Ordered boot;
    boot["host"] = start.host;
    if (advertScreen) boot["advert_screen"] = true;
    if (start.channel) boot["editor"] = {{"channel", *start.channel}};
    boot["seed"] = start.seed;
    if (start.level) boot["level"] = *start.level;
    Ordered store = Ordered::object();
    for (const auto& [key, value] : rt.store().all()) store[key] = value;
    boot["store"] = std::move(store);
    boot["screen"] = {p.screenWidth, p.screenHeight};
    boot["language"] = p.systemLanguage;
    boot["product"] = p.productName;
    boot["dt"] = start.dt;
    boot["fixed_dt"] = rt.time().fixedDeltaTime();
    boot["content"] = contentVersion(rt.resources());
    return {{"boot", std::move(boot)}};
}

std::string step(const Ordered& members) {
    return members.dump() + "\n";
}

}  // namespace

SessionRecorder::SessionRecorder(Runtime& runtime, std::ostream& out, const RecordingStart& start)
    : rt_(runtime),
      out_(out),
      dt_(start.dt),
      sim_(dynamic_cast<SimHost*>(runtime.host().activity())),
      screen_(runtime.platform().screenWidth, runtime.platform().screenHeight) {
    // The cast to SimHost gives null for any other activity, and then there are no advert answers
    // to listen to, whatever the options ask.
    bool advertScreen = start.advertScreen && sim_;
    put(std::string("# A session of Plankway ") + PW_VERSION +
        ": plankway run FILE replays it, plankway play --replay FILE shows it\n" +
        step(bootLine(rt_, start, advertScreen)));
    out_.flush();
    clickToken_ = rt_.outsideClick.subscribe([this](Button& b) { onClick(b); });
    if (advertScreen) {
        answerToken_ = sim_->answered.subscribe(
            [this](const SimAdvert& advert, SimAnswer answer) { onAnswer(advert, answer); });
    }
    line_.reserve(4096);
}

// Both callbacks hold `this`, so they must be gone before the members are; the runtime has to
// outlive the recorder. A token of 0 means the constructor made no advert subscription, and sim_
// may then be null.
SessionRecorder::~SessionRecorder() {
    rt_.outsideClick.unsubscribe(clickToken_);
    if (answerToken_) sim_->answered.unsubscribe(answerToken_);
}

void SessionRecorder::runFrame(double seconds) {
    noteScreen();
    std::uint32_t micros = 0;
    // A frame of exactly the boot line's length keeps micros at 0, which marks it as untimed. Any
    // other is rounded and the game runs the rounded length, so the script holds what was really
    // simulated: 0.01666667 s becomes 16667 microseconds. A duration that is not finite counts as
    // 0 and is raised to the minimum.
    if (seconds != dt_) {
        double clamped =
            std::clamp(std::isfinite(seconds) ? seconds * 1e6 : 0.0,
                       static_cast<double>(kMinFrameMicros), static_cast<double>(kMaxFrameMicros));
        micros = static_cast<std::uint32_t>(std::lround(clamped));
        seconds = frameMicrosSeconds(micros);
    }
    rt_.runFrame(seconds);
    notePointerAndKeys();
    // Events, and a change between the boot line's frames and timed ones, begin a new step.
    bool newStep = !events_.empty() || (frames_.size() > 0 && frames_.timed() != (micros != 0));
    // The frames held so far ran before this one, so they go out ahead of its events, and this
    // frame then starts the next batch.
    if (newStep) {
        writeFrames();
        put(events_);
        events_.clear();
    }
    const Input& in = rt_.input();
    frames_.add(micros, in.axes(), in.pointerPosition());
    if (frames_.full()) writeFrames();
}

// Events still waiting here came after the last recorded frame, so they follow the frames.
void SessionRecorder::flush() {
    writeFrames();
    put(events_);
    events_.clear();
    out_.flush();
}

// Flushes first, so that the dump steps stand after the last frame and event, the same point at
// which the two calls below dump the live game.
void SessionRecorder::finish() {
    flush();
    put("{\"dump\":\"store\"}\n{\"dump\":\"scene\"}\n");
    out_.flush();
    dumpStore(rt_);
    dumpScene(rt_);
}

// A click names its button by path. A path that an earlier button shares would click that one
// in the replay: the recording says so, for whoever reads it.
void SessionRecorder::onClick(Button& button) {
    // A new screen size has to stand before the click in the script, since the click happened on
    // that screen.
    noteScreen();
    std::string path = button.object().path();
    if (findButton(rt_, path) != &button) {
        events_ += "# the click below was on a button that its path does not find first\n";
    }
    events_ += step({{"click", path}});
}

void SessionRecorder::onAnswer(const SimAdvert& advert, SimAnswer answer) {
    noteScreen();
    events_ += step({{"advert", answer == SimAnswer::Watched ? "watched" : "closed"},
                     {"kind", eventCode(advert.unit)},
                     {"slot", advert.slot}});
}

void SessionRecorder::noteScreen() {
    glm::ivec2 now(rt_.platform().screenWidth, rt_.platform().screenHeight);
    // Several callers ask, but comparing with the last noted size writes one step for each change.
    if (now == screen_) return;
    screen_ = now;
    events_ += step({{"screen", {now.x, now.y}}});
}

// What the frame read of the pointer's button and the keys, as the steps that queue it: a
// press and a release in one frame in the order that leaves the button as it was read.
void SessionRecorder::notePointerAndKeys() {
    const Input& in = rt_.input();
    const char* down = "{\"pointer\":\"down\"}\n";
    const char* up = "{\"pointer\":\"up\"}\n";
    if (in.pointerDown() && in.pointerUp()) {
        events_ += in.pointerHeld() ? std::string(up) + down : std::string(down) + up;
    } else if (in.pointerDown()) {
        events_ += down;
    } else if (in.pointerUp()) {
        events_ += up;
    }
    for (const std::string& key : in.keysDown()) events_ += step({{"key", key}});
}

void SessionRecorder::writeFrames() {
    if (frames_.size() == 0) return;
    line_.clear();
    frames_.write(line_);
    put(line_);
    out_.flush();
}

// A failed write stays in the stream's state, where good() finds it.
void SessionRecorder::put(const std::string& text) {
    if (!text.empty()) out_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace pw
