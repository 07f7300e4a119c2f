#pragma once

#include "race/RacerPace.h"

namespace pw::content {

// A racer's speed and plank use as the race plays them at 60 frames a second with physics steps
// of 0.02 s, for laying out courses: on ground the speed holds the boost while it lasts, then
// eases back to cruising speed; over a gap the probe misses and a plank goes down every third
// frame (the 0.03 s plank lock ends after the probe of the second frame), each plank drawing the
// speed towards the boost speed. The runner holds its boost for 2 s after each plank and eases
// back slowly, and runs faster by its speed level's bonus; an AI racer's boost lasts only the
// frames in which it laid planks, and it eases back four times as fast.
class Pace {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr double kStepSeconds = 0.02;
    static constexpr int kFramesPerPlank = 3;
    static constexpr double kCruise = kCruiseSpeed, kBoost = kBoostSpeed;
    static constexpr double kBoostSeconds = pw::kBoostSeconds;
    // Speed per speed level bought.
    static constexpr double kSpeedPerLevel = 0.5;

    // The runner at a speed level.
    static Pace runner(int speedLevel = 0);
    static Pace aiRacer();

    // Runs `distance` on ground.
    void runOnGround(double distance);
    // Crosses a gap of that width, laying planks from the frame the probe first misses to the
    // frame it finds the far side; returns the planks laid, for the way frames and physics
    // steps line up that takes the most.
    int crossGap(double width);
    // Falls into the water and is put back across the gap (an AI racer).
    void fallAcross(double seconds);

    double seconds() const { return seconds_; }
    double speed() const { return speed_ + bonus_; }

  private:
    Pace(double bonus, double easeRate, bool boostPerPlankFrame);
    int crossGap(double width, double accumulator);
    void groundFrame();

    double bonus_;
    double easeRate_;
    bool boostPerPlankFrame_;
    double speed_ = kCruise;
    double boost_ = 0;
    double seconds_ = 0;
};

}  // namespace pw::content
