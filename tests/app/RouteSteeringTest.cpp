#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/autopilot/RouteSteering.h"
#include "engine/core/Random.h"
#include "platform/InputFeed.h"

// The autopilot's finger on a runner that turns as the window's input and the level's runner
// turn it (2 degrees per unit of "Mouse X") and runs at a steady speed.

namespace pw {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kTurnPerWidth = InputFeed::kAxisPerWidth * 2.0f;
constexpr float kFastestFinger = 0.6f;  // screen widths a second

struct Drive {
    float worstOff = 0.0f;  // furthest from the route's line once on it
    float meanOff = 0.0f;
    float biggestDrag = 0.0f;  // screen widths in a frame
    bool turnedBack = false;
    glm::vec2 end{0.0f};
};

// Along the line x = 0.8 from z = 3 (the route's last point is passed at the higher speeds),
// starting at `at` heading `heading` degrees.
Drive runStraight(float speed, std::uint64_t seed, glm::vec2 at, float heading, double seconds) {
    Random random(seed);
    RouteSteering steering(at, {{0.8f, 3.0f}, {0.8f, 400.0f}}, random);
    Drive run;
    double off = 0.0;
    int counted = 0;
    for (double t = 0.0; t < seconds; t += kFrame) {
        float drag = steering.drag(at, heading, kFrame);
        run.biggestDrag = std::max(run.biggestDrag, std::abs(drag));
        heading += drag * kTurnPerWidth;
        float rad = heading * std::numbers::pi_v<float> / 180.0f;
        glm::vec2 step(std::sin(rad), std::cos(rad));
        run.turnedBack |= step.y < 0.0f;
        at += step * speed * static_cast<float>(kFrame);
        if (t > 3.0) {
            float d = std::abs(at.x - 0.8f);
            run.worstOff = std::max(run.worstOff, d);
            off += d;
            ++counted;
        }
    }
    run.meanOff = counted ? static_cast<float>(off / counted) : 0.0f;
    run.end = at;
    return run;
}

// From the slow start to a runner with many speed levels: it keeps near the line without
// weaving wider and wider, and never drags faster than a finger.
TEST(RouteSteering, KeepsNearTheRouteAtEverySpeedTheRunnerReaches) {
    for (float speed : {10.0f, 15.0f, 25.0f}) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", seed " << seed);
            Drive run = runStraight(speed, seed, {0.0f, 0.0f}, 0.0f, 20.0);
            EXPECT_LT(run.meanOff, 1.0f);
            EXPECT_LT(run.worstOff, 3.0f);
            EXPECT_LE(run.biggestDrag, kFastestFinger * kFrame);
            EXPECT_FALSE(run.turnedBack);
        }
    }
}

TEST(RouteSteering, TurnsARunnerHeadingAwayBackOntoTheRoute) {
    Drive run = runStraight(10.0f, 1, {0.0f, 0.0f}, 80.0f, 12.0);
    EXPECT_LT(run.meanOff, 1.0f);
}

// Switched on halfway along, it goes on along the route instead of back to its first point.
TEST(RouteSteering, TakesUpTheRouteWhereTheRunnerIs) {
    Drive run = runStraight(10.0f, 1, {0.8f, 200.0f}, 0.0f, 5.0);
    EXPECT_FALSE(run.turnedBack);
    EXPECT_GT(run.end.y, 240.0f);
}

}  // namespace
}  // namespace pw
