#pragma once

#include "race/RacerPace.h"

namespace pw::content {

// The runner's speed and plank use as the race plays them at 60 frames a second with physics
// steps of 0.02 s, for laying out courses: on ground the boost of a bridge holds 15 for 2 s and
// then eases back to 10; over a gap the probe misses and a plank goes down every third frame
// (the 0.03 s plank lock ends after the probe of the second frame), each plank drawing the
// speed towards 15.
class Pace {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr double kStepSeconds = 0.02;
    static constexpr int kFramesPerPlank = 3;
    static constexpr double kCruise = kCruiseSpeed, kBoost = kBoostSpeed;
    static constexpr double kBoostSeconds = pw::kBoostSeconds;

    // Runs `distance` on ground.
    void runOnGround(double distance);
    // Crosses a gap of that width, laying planks from the frame the probe first misses to the
    // frame it finds the far side; returns the planks laid, for the way frames and physics
    // steps line up that takes the most.
    int crossGap(double width);

  private:
    int crossGap(double width, double accumulator);

    double speed_ = kCruise;
    double boost_ = 0;
};

}  // namespace pw::content
