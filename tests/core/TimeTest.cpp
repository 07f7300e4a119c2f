/*
 * Checks how frame times become physics steps, game time and real time. The parameterised test
 * counts a Recorder's physics entries in the journal over a run of equal frames; the other test
 * reads the clocks directly and collects time scale events from the trace.
 */
#include <gtest/gtest.h>

#include "tests/core/Recorder.h"

namespace pw::test {
namespace {

int countPhysicsTicks(const std::vector<std::string>& journal) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), "A.physics"));
}

// Times are in seconds. expectedSteps leaves out the first of the frames, so 61 frames of 1/60 s
// count as 60, or 1 s, and give 1 / 0.02 = 50 steps.
struct StepCase {
    double frame;
    double fixed;
    double scale;
    int frames;
    int expectedSteps;
};

// GoogleTest finds this by name and argument type and describes a case with it when a test fails.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.frames << " frames of " << c.frame << " s, step " << c.fixed << " s, scale "
        << c.scale;
}

class FixedSteps : public testing::TestWithParam<StepCase> {};

TEST_P(FixedSteps, FollowGameTimeThroughTheAccumulator) {
    const StepCase& c = GetParam();
    RuntimeFixture f;
    f.rt.time().setFixedDeltaTime(c.fixed);
    f.rt.time().setTimeScale(c.scale);
    f.rt.createObject("o").addComponent<Recorder>("A");
    f.rt.runFrame(c.frame);  // first run: no physics tick yet counts
    // Empties the journal so that the first frame's entries stay out of the count.
    f.take();
    for (int i = 1; i < c.frames; ++i) f.rt.runFrame(c.frame);
    EXPECT_EQ(countPhysicsTicks(f.take()), c.expectedSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FixedSteps,
    testing::Values(StepCase{1.0 / 60, 0.02, 1.0, 61, 50},   // 1 s at 60 fps
                    StepCase{1.0 / 30, 0.02, 1.0, 31, 50},   // two steps some frames
                    StepCase{0.02, 0.02, 1.0, 11, 10},       // exactly one per frame
                    StepCase{0.1, 0.02, 1.0, 3, 10},         // five per frame
                    StepCase{1.0 / 60, 0.02, 0.5, 121, 50},  // half speed
                    StepCase{1.0 / 60, 0.02, 0.0, 100, 0},   // frozen
                    // a huge scale: a third of a second of game time a frame, 50 steps in 3
                    StepCase{1.0 / 60, 0.02, 1e8, 4, 50}, StepCase{1.0 / 60, 0.02, 1e300, 4, 50}));

TEST(Time, ClocksAndTimeScaleEvents) {
    Runtime rt;
    std::vector<double> scales;
    rt.trace().written.subscribe([&](const TraceJson& e) {
        if (e["ev"] == "timescale") scales.push_back(e["value"].get<double>());
    });
    rt.runFrame(0.5);
    rt.time().setTimeScale(0.0);
    rt.time().setTimeScale(0.0);
    rt.runFrame(0.5);
    rt.time().setTimeScale(2.0);
    rt.runFrame(0.125);
    // Real time takes all three frames in full. Of game time the first frame gives 1/3 instead of
    // 0.5, the second nothing at scale 0, and the third 0.125 * 2 = 0.25.
    EXPECT_DOUBLE_EQ(rt.time().realTime(), 1.125);
    EXPECT_NEAR(rt.time().gameTime(), 1.0 / 3.0 + 0.25, 1e-9)
        << "a long frame counts at most a third of a second";
    EXPECT_DOUBLE_EQ(rt.time().deltaTime(), 0.25);
    EXPECT_DOUBLE_EQ(rt.time().realDeltaTime(), 0.125);
    EXPECT_EQ(scales, (std::vector<double>{0.0, 2.0})) << "one event per change of value";
}

}  // namespace
}  // namespace pw::test
