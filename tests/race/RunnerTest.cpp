#include <algorithm>
#include <cmath>

#include "tests/race/RaceFixture.h"

namespace pw::test {
namespace {

using Runner = RaceFixture;

// The runner's heading in degrees, clockwise from +z seen from above.
float heading(RaceFixture& f) {
    glm::vec3 ahead = f.object("Player").transform().forward();
    return glm::degrees(std::atan2(ahead.x, ahead.z));
}

struct SteerCase {
    const char* name;
    bool startFirst;  // the race is on before the press
    int heldFrames;   // frames of 0.02 s with the pointer down
    float drag;       // "Mouse X" each frame
    float turned;     // degrees after the press
};

class Steering : public RaceFixture, public testing::WithParamInterface<SteerCase> {};

// rotSpeed 2: each frame past the 0.05 s hold turns by 2 × the drag.
TEST_P(Steering, TurnsOnlyAfterTheHold) {
    const SteerCase& c = GetParam();
    load();
    frames();
    if (c.startFirst) startRace();
    rt.input().setAxis("Mouse X", c.drag);
    rt.input().queuePointer(true);
    frames(c.heldFrames);
    rt.input().queuePointer(false);
    frames();
    if (!c.startFirst) {
        startRace();
        frames();
    }
    EXPECT_NEAR(heading(*this), c.turned, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, Steering,
    testing::Values(
        // 0.02 and 0.04 s held: never past the hold.
        SteerCase{"ShortPressNeverTurns", true, 2, 10.0f, 0.0f},
        // Held 0.02, 0.04, 0.06 s; the fourth and fifth frames turn (20° each).
        SteerCase{"LongPressTurnsOncePastTheHold", true, 5, 10.0f, 40.0f},
        SteerCase{"LeftDragTurnsLeft", true, 4, -5.0f, -10.0f},
        SteerCase{"StillPointerTurnsByNothing", true, 10, 0.0f, 0.0f},
        // Before the start nothing turns, whatever the drag.
        SteerCase{"NoTurnBeforeTheStart", false, 10, 10.0f, 0.0f}),
    [](const auto& info) { return info.param.name; });

TEST_F(Runner, AHoldBeforeTheStartSteersFromTheFirstFrameOfTheRace) {
    load();
    frames();
    rt.input().setAxis("Mouse X", 3.0f);
    rt.input().queuePointer(true);
    frames(5);
    EXPECT_EQ(heading(*this), 0.0f);
    startRace();
    frames();
    EXPECT_NEAR(heading(*this), 6.0f, 1e-3);
}

TEST_F(Runner, ReleasingStartsANewHold) {
    load();
    frames();
    startRace();
    rt.input().setAxis("Mouse X", 1.0f);
    rt.input().queuePointer(true);
    frames(4);  // the fourth frame turns
    rt.input().queuePointer(false);
    frames();
    rt.input().queuePointer(true);
    frames(3);  // 0.02, 0.04, 0.06 s held again: no turn yet
    EXPECT_NEAR(heading(*this), 2.0f, 1e-3);
    frames();
    EXPECT_NEAR(heading(*this), 4.0f, 1e-3);
}

TEST_F(Runner, StartsOnTheFrameAfterTheFlagAndRunsForward) {
    load();
    frames();
    Animator& camera = *object("Main Camera").getComponent<Animator>();
    runner().speed = 10.0f;
    frames(3);
    EXPECT_FALSE(runner().hasStarted());
    EXPECT_EQ(anim().getFloat("RunningSpeed"), 0.0f);
    EXPECT_NEAR(pos("Player").z, 1.0f, 1e-4);
    startRace();
    frames();
    EXPECT_TRUE(runner().hasStarted());
    EXPECT_EQ(anim().getFloat("RunningSpeed"), 10.0f);
    EXPECT_TRUE(camera.isTriggerSet("Go"));
    // Each physics step moves it by (speed + tempSpeed) × 0.02 along its heading.
    runner().speed = 10.0f;
    float z = pos("Player").z;
    frames(10);
    EXPECT_NEAR(pos("Player").z - z, 2.0f, 0.02f);
    EXPECT_NEAR(pos("Player").y, 1.0f, 0.01f);
}

TEST_F(Runner, ScenesStartingSpeedEasesTowardsCruisingWhileWaiting) {
    load();
    frames();  // speed 5, then 5 + 5 × 0.02
    EXPECT_NEAR(runner().currentSpeed(), 5.1f, 1e-5);
    frames();
    EXPECT_NEAR(runner().currentSpeed(), 5.198f, 1e-5);
    frames(500);
    EXPECT_NEAR(runner().currentSpeed(), 10.0f, 1e-3);
}

TEST_F(Runner, APlankBoostsTo15ForTwoSecondsOnGroundThenEasesBack) {
    load();
    runner().speed = 10.0f;
    frames();
    giveBricks(1);
    runner().SpawnBridge();  // 10 + (15 − 10) × min(4 × 0.02, 1)
    EXPECT_NEAR(runner().currentSpeed(), 10.4f, 1e-5);
    int boosted = 0;
    while (boosted < 200) {
        frames();
        if (runner().currentSpeed() != 15.0f) break;
        ++boosted;
    }
    EXPECT_NEAR(boosted, 100, 1);
    EXPECT_NEAR(runner().currentSpeed(), 14.9f, 1e-5);
}

TEST_F(Runner, SpeedUpAddsHalfAUnitPerLevelAndStoresTheLevel) {
    load();
    runner().speed = 10.0f;
    frames();
    runner().SpeedUp(50);
    EXPECT_NEAR(runner().currentSpeed(), 35.0f, 1e-4);
    EXPECT_EQ(rt.store().getInt("speed", -1), 50);
    runner().SpeedUp(0);
    EXPECT_NEAR(runner().currentSpeed(), 10.0f, 1e-4);
    EXPECT_EQ(rt.store().getInt("speed", -1), 0);
}

TEST_F(Runner, AnEndedRunnerNoLongerAdvances) {
    load();
    frames();
    startRace();
    frames(5);
    runner().failMethod();
    runner().SpeedUp(50);
    glm::vec3 at = pos("Player");
    frames(20);
    EXPECT_TRUE(runner().hasEnded());
    EXPECT_NEAR(glm::distance(pos("Player"), at), 0.0f, 1e-4);
}

// A hop over a crack lands while the runner still rises, and gravity goes off on ground: nothing
// would take that speed away, so the runner would rise on, lay its bricks as planks in mid air
// and hop again from up there.
TEST_F(Runner, AHopOverACrackLandsAndRunsOnAtGroundHeight) {
    load();
    place("End", {0.0f, -0.5f, 15.3f});  // 0.3 after the start platform
    runner().speed = 10.0f;
    frames();
    startRace();
    ASSERT_TRUE(frameUntil([&] { return anim().getBool("InJump"); }));
    ASSERT_TRUE(frameUntil([&] { return !anim().getBool("InJump"); }));
    giveBricks(3);
    const float landed = pos("Player").y;
    float highest = landed;
    for (int i = 0; i < 40; ++i) {
        frames();
        highest = std::max(highest, pos("Player").y);
    }
    EXPECT_LT(pos("Player").z, 19.0f);  // still over the far platform
    EXPECT_NEAR(highest, landed, 0.01f);
    EXPECT_EQ(stack(), 3u);
    EXPECT_EQ(count(sounds, "jump"), 1);
}

TEST_F(Runner, SetCharacterShowsOneLookAndAnimatesThroughIt) {
    load();
    frames();
    runner().SetCharacter(2);
    SceneObject& looks = object("Player/Looks");
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(looks.child(i)->activeSelf(), i == 2) << i;
    startRace();
    frames();
    EXPECT_EQ(looks.child(2)->getComponent<Animator>()->getFloat("RunningSpeed"), 10.0f);
    EXPECT_EQ(looks.child(0)->getComponent<Animator>()->getFloat("RunningSpeed"), 0.0f);
}

}  // namespace
}  // namespace pw::test
