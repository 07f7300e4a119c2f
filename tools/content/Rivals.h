#pragma once
#include "tools/content/Course.h"

namespace pw {
class Random;
}

namespace pw::content {

// The three rivals, by wayNo: "Ai" collects far more than its gaps take, weaving over two
// columns; "Ai_1" keeps to a short, straight way with a brick to spare; "Ai_2" cuts it fine, and
// now and then its way holds too few bricks for a gap, so that it falls in and the water puts it
// back across. Each crosses the gaps on a lane of its own, away from the runner's column.
enum class RivalStyle { Collector, Short, Fine };
RivalStyle rivalStyle(int wayNo);

// Plans the rivals of a laid-out course: on which platforms one of them runs through the runner's
// field (every platform of a narrow field), each one's way, the spots its way needs, and where
// it starts. The leading rival is to finish the level's margin after the runner's race (the pace
// model's race on the autopilot's route at the level's speed level), the others one and two
// spreads later, in a seeded order; a rival too fast from the start line weaves more, one too
// slow starts further ahead.
void planRivals(Course& course, Random& random);

}  // namespace pw::content
