#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "tools/content/Course.h"
#include "tools/content/Pace.h"

namespace pw::content {

// A racer's way along the course at a pace: the ground it runs and the gaps it bridges, told to
// `crossing` with the planks each takes, which answers the planks the racer has for it. A racer
// short of planks falls in and is put back at the end of that leg of its route, across the gap.
using Crossing = std::function<int(std::size_t gap, int planks)>;
void walkCourse(const Course& course, Point start, const std::vector<Point>& route, Pace& pace,
                const Crossing& crossing);

// Seconds a racer takes from `start` along `route` to its last point at that pace (the runner's
// at a speed level, or an AI racer's), carrying the bricks its way passes on each platform (by
// default the spots it passes within reach): an AI racer that runs short over a gap falls in.
double raceSeconds(const Course& course, Point start, const std::vector<Point>& route, bool aiRacer,
                   int speedLevel = 0);
double raceSeconds(const Course& course, Point start, const std::vector<Point>& route, bool aiRacer,
                   int speedLevel, const std::vector<int>& bricks);

}  // namespace pw::content
