#pragma once
#include <array>
#include <string>
#include <vector>

#include "tools/content/LevelTable.h"

namespace pw::content {

// Course geometry, in scene units: the course runs along +z, x across it, the running surface
// at y = 0 and the water's surface at kWaterTop. Platforms may stand sideways of one another
// (a turn); "Start" and "End" stand on the middle line.
inline constexpr double kCourseWidth = 12.0;
inline constexpr double kWaterTop = -5.0;
inline constexpr double kRowPitch = 1.2;
// Brick field columns across a platform, from its middle: 1.6 apart but for the runner's start
// line x = 0 between the third and the fourth: -4.8, -3.2, -1.6, 0.8, 2.4, 4.0.
inline constexpr int kColumns = 6;
double columnX(int column);
// The runner's column, 0.8 to the right of the line it starts on.
inline constexpr int kRunnerColumn = 3;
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
    double z0 = 0, z1 = 0;     // near and far edge
    double cx = 0;             // its middle across the course
    double fieldZ0 = 0;        // the first row of its brick field starts here
    int rows = 0;              // rows of the field, kRowPitch apart
    std::vector<int> columns;  // the columns of its field
    std::vector<Spot> spots;

    double rowZ(int row) const { return fieldZ0 + kRowPitch * (row + 0.5); }
    double fieldZ1() const { return fieldZ0 + kRowPitch * rows; }
    double columnAt(int column) const { return cx + columnX(column); }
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
    // Through the runner's column of each platform, straight across the gaps.
    std::vector<Point> autopilot;
    std::array<Point, kRacers> aiStarts;
    std::array<std::vector<Point>, kRacers> aiRoutes;  // by wayNo
    // The race as the pace model plays it: the runner along the autopilot's route at the
    // level's speed level, and each rival along its route, seconds from the start.
    double runnerSeconds = 0;
    std::array<double, kRacers> aiSeconds{};

    double end() const { return blocks.back().z1; }
    // The platform a point along the course stands on, or the one before the gap it is over.
    std::size_t platformAt(double z) const;
};

Course layoutCourse(const LevelParams& params);

// Whether a racer's centre line from `start` through `route` passes within reach of the spot.
bool passes(Point start, const std::vector<Point>& route, const Spot& spot);
// Spots that a racer's centre line from `start` through `route` passes within reach of, per
// platform (a spot counts once).
std::vector<int> bricksAlong(const Course& course, Point start, const std::vector<Point>& route);
double pathLength(Point start, const std::vector<Point>& route);
// Puts a platform's spots in order along the course, then across it.
void sortSpots(Platform& plat);

}  // namespace pw::content
