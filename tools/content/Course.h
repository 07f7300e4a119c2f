#pragma once
#include <array>
#include <string>
#include <vector>

#include "tools/content/LevelTable.h"

namespace pw::content {

// Course geometry, in scene units: the course runs along +z, x across it, the running surface
// at y = 0 and the water's surface at kWaterTop.
inline constexpr double kCourseWidth = 12.0;
inline constexpr double kWaterTop = -5.0;
inline constexpr double kRowPitch = 1.2;
// Brick field columns, 1.6 apart but for the runner's start line x = 0, which no spot touches
// and no AI racer comes near: x = -4.8, -3.2, -1.6, 0.8, 2.4, 4.0.
inline constexpr int kColumns = 6;
double columnX(int column);
// The runner's column, 0.8 to the right of the line it starts on.
inline constexpr int kRunnerColumn = 3;
// How far an AI racer's way keeps from the runner's start line: its body never touches a runner
// running along that line, and its bridges (planks a unit wide) never lie under its probe.
inline constexpr double kAiClearance = 1.6;
// How near a racer's centre line passes a spot to take its brick: the body's radius and half
// the brick's trigger.
inline constexpr double kPickupReach = 0.45 + 0.2;

struct Point {
    double x = 0, z = 0;
};

struct Spot {
    double x = 0, z = 0;
};

struct Platform {
    std::string name;
    double z0 = 0, z1 = 0;  // near and far edge
    std::vector<Spot> spots;
};

struct Gap {
    double z0 = 0, z1 = 0;
    int bricks = 0;  // planks the runner lays to cross it on the autopilot's route
    double width() const { return z1 - z0; }
};

// A finish multiplier block: its footprint along z and the height of its top.
struct Block {
    double z0 = 0, z1 = 0, top = 0;
};

inline constexpr int kBlocks = 10;
inline constexpr int kRacers = 3;

struct Course {
    LevelParams params;
    std::vector<Platform> platforms;  // "Start", the platforms between, "End"
    std::vector<Gap> gaps;            // gaps[i] follows platforms[i]
    double finishLine = 0;            // z of the finish line on "End"
    std::vector<Block> blocks;
    Point runnerStart;
    std::vector<Point> autopilot;  // through the runner's column, straight across the gaps
    std::array<Point, kRacers> aiStarts;
    std::array<std::vector<Point>, kRacers> aiRoutes;  // by wayNo

    double end() const { return blocks.back().z1; }
};

Course layoutCourse(const LevelParams& params);

// Spots that a racer's centre line from `start` through `route` passes within reach of, per
// platform (a spot counts once).
std::vector<int> bricksAlong(const Course& course, Point start, const std::vector<Point>& route);
double pathLength(Point start, const std::vector<Point>& route);

}  // namespace pw::content
