/*
 * Carries out three kinds of script step: frame runs with per-frame input, screen size changes,
 * and answers to simulated adverts. A frames step reads and checks its members into FrameValues
 * before its first frame, then loops, setting input and running frames through the ScenarioRunner.
 * Bad members are reported through badStep. addRecordingSteps registers only the screen and advert
 * steps.
 */
#include "app/RecordingSteps.h"

#include <limits>
#include <tuple>
#include <vector>

#include "app/ReplayAdScreen.h"
#include "app/ScenarioRunner.h"
#include "app/StepMembers.h"
#include "app/StepTable.h"
#include "host/SimAdUnits.h"

namespace pw {
namespace {

// A member of a frames step that gives a value for each frame: one number for all of them, or
// an array of one a frame.
class FrameValues {
  public:
    FrameValues(const Json& v, long frames, const std::string& what, double min, double max,
                bool whole) {
        auto one = [&](const Json& n) -> std::optional<double> {
            if (!whole) return numberIn(n, min, max);
            auto i = integerIn<long>(n, static_cast<long>(min), static_cast<long>(max));
            return i ? std::optional<double>(static_cast<double>(*i)) : std::nullopt;
        };
        // Only an array of exactly `frames` items is read item by item; one of another length goes
        // on to the single-number test and so ends in fail(). With 0 frames an empty array leaves
        // values_ empty, but then the loop never calls at().
        if (v.is_array() && static_cast<long>(v.size()) == frames) {
            values_.reserve(v.size());
            for (const Json& n : v) {
                auto value = one(n);
                if (!value) fail(what, frames, min, max, whole);
                values_.push_back(*value);
            }
        } else if (auto value = one(v)) {
            values_.push_back(*value);
        } else {
            fail(what, frames, min, max, whole);
        }
    }
    // A one-item list serves every frame, whether it came from a plain number or from an array for
    // a single frame. Otherwise `frame` must be from 0 to frames - 1, as the index is not checked.
    double at(long frame) const {
        return values_.size() == 1 ? values_[0] : values_[static_cast<std::size_t>(frame)];
    }

  private:
    [[noreturn]] static void fail(const std::string& what, long frames, double min, double max,
                                  bool whole) {
        badStep(what + " must be " + (whole ? "a whole number" : "a number") + " from " +
                numberText(min) + " to " + numberText(max) + ", or an array of " +
                std::to_string(frames) + " such, one a frame");
    }
    std::vector<double> values_;
};

struct NamedValues {
    std::string name;
    FrameValues values;
};

// Bounds pointer coordinates so that the later cast from double to float stays in range.
constexpr double kFloatMax = std::numeric_limits<float>::max();

void screenStep(const Json& step, ScenarioRunner& r) {
    // The limits in the message are those of screenPixels, so a change there must be made here
    // too.
    auto size = screenPixels(stepMember(step, "screen"));
    if (!size) badStep("'screen' must be [width, height] in pixels, 1 to 100000");
    Platform& screen = r.runtime().platform();
    std::tie(screen.screenWidth, screen.screenHeight) = *size;
}

void advertStep(const Json& step, ScenarioRunner& r) {
    std::string answer = stepText(step, "advert");
    if (answer != "watched" && answer != "closed")
        badStep("'advert' must be \"watched\" or \"closed\"");
    std::string kind = stepText(step, "kind");
    std::optional<SimUnit> unit = unitWithCode(kind);
    if (!unit) badStep("no advert kind " + quote(kind));
    auto slot = static_cast<int>(stepWholeNumber(step, "slot", std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max()));
    ReplayAdScreen* screen = r.advertScreen();
    if (!screen) badStep("no advert screen: the boot line needs \"advert_screen\": true");
    // An answer that fits no advert on the screen throws std::invalid_argument, which
    // ScenarioRunner::run turns into an error with the step's line.
    screen->answer(*unit, slot, answer == "watched" ? SimAnswer::Watched : SimAnswer::Closed);
}

}  // namespace

void runFramesStep(const Json& step, ScenarioRunner& r) {
    const long frames = stepWholeNumber(step, "frames", 0, kMaxFrames);
    std::optional<FrameValues> micros, x, y;
    if (auto it = step.find("dt_us"); it != step.end()) {
        micros.emplace(*it, frames, "'dt_us'", static_cast<double>(kMinFrameMicros),
                       static_cast<double>(kMaxFrameMicros), true);
    }
    std::vector<NamedValues> axes;
    if (auto it = step.find("axis"); it != step.end()) {
        if (!it->is_object()) badStep("'axis' must be an object of axis values");
        for (auto a = it->begin(); a != it->end(); ++a) {
            axes.push_back({a.key(), FrameValues(a.value(), frames, "axis " + quote(a.key()),
                                                 -kMaxAxis, kMaxAxis, false)});
        }
    }
    if (auto it = step.find("pointer_at"); it != step.end()) {
        if (!it->is_array() || it->size() != 2) badStep("'pointer_at' must be [X, Y]");
        x.emplace((*it)[0], frames, "X of 'pointer_at'", -kFloatMax, kFloatMax, false);
        y.emplace((*it)[1], frames, "Y of 'pointer_at'", -kFloatMax, kFloatMax, false);
    }
    Input& input = r.runtime().input();
    // The stop flag is looked at before each frame, since the after-frame callback can set it in
    // the middle of the step.
    for (long i = 0; i < frames && !r.stopped(); ++i) {
        for (const NamedValues& a : axes) input.setAxis(a.name, static_cast<float>(a.values.at(i)));
        // For 3 frames, "pointer_at": [[10, 20, 30], 5] queues (10, 5), (20, 5) and (30, 5), each
        // before its own frame.
        if (x)
            input.queuePointerPosition(
                {static_cast<float>(x->at(i)), static_cast<float>(y->at(i))});
        double seconds =
            micros ? frameMicrosSeconds(static_cast<long>(micros->at(i))) : r.boot().dt;
        r.runFrameOf(seconds);
    }
}

void addRecordingSteps(StepTable& t) {
    t.add("screen", {}, screenStep);
    t.add("advert", {"kind", "slot"}, advertStep);
}

}  // namespace pw
