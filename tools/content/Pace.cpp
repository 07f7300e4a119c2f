/*
 * Steps a racer frame by frame over ground and gaps and adds up the time taken. Speed, remaining
 * boost and time carry over between calls, so the calls must follow the order of the course: boost
 * gained over a gap is spent on the ground behind it.
 */
#include "tools/content/Pace.h"

#include <algorithm>
#include <cmath>

namespace pw::content {
namespace {

// Frames of 1/60 s leave the physics clock six different remainders of a 0.02 s step.
constexpr int kStepPhases = 6;

}  // namespace

Pace::Pace(double bonus, double easeRate, bool boostPerPlankFrame)
    : bonus_(bonus), easeRate_(easeRate), boostPerPlankFrame_(boostPerPlankFrame) {}

Pace Pace::runner(int speedLevel) {
    return Pace(kSpeedPerLevel * speedLevel, 1.0, false);
}

Pace Pace::aiRacer() {
    return Pace(0.0, 4.0, true);
}

void Pace::groundFrame() {
    if (boost_ > 0) {
        speed_ = kBoost;
        boost_ -= kFrameSeconds;
    } else {
        // Closes a fixed share of the difference each frame, 1/60 for the runner and 4/60 for an
        // AI racer; the cap at 1 prevents overshooting.
        speed_ += (kCruise - speed_) * std::min(easeRate_ * kFrameSeconds, 1.0);
    }
    seconds_ += kFrameSeconds;
}

void Pace::runOnGround(double distance) {
    for (double run = 0; run < distance;) {
        run += (speed_ + bonus_) * kFrameSeconds;
        groundFrame();
    }
}

int Pace::crossGap(double width) {
    Pace worst = *this;
    int most = 0;
    for (int phase = 0; phase < kStepPhases; ++phase) {
        // Each trial starts from the same state, and the costliest one's speed, boost and time are
        // kept along with its count.
        Pace p = *this;
        int planks = p.crossGap(width, std::fmod(phase * kFrameSeconds, kStepSeconds));
        if (planks > most) {
            most = planks;
            worst = p;
        }
    }
    *this = worst;
    return most;
}

// Each frame the physics steps move the racer first, then its probe looks down.
int Pace::crossGap(double width, double accumulator) {
    int planks = 0;
    double run = 0;
    for (int frame = 0;; ++frame) {
        if (frame > 0) {
            accumulator += kFrameSeconds;
            // The tiny addition keeps rounding from losing a step when the sum falls just below a
            // multiple of 0.02.
            double steps = std::floor((accumulator + 1e-9) / kStepSeconds);
            accumulator -= steps * kStepSeconds;
            run += steps * kStepSeconds * (speed_ + bonus_);
            seconds_ += kFrameSeconds;
        }
        if (run >= width) return planks;
        if (frame % kFramesPerPlank == 0) {
            ++planks;
            speed_ += (kBoost - speed_) * std::min(4 * kFrameSeconds, 1.0);
            boost_ = boostPerPlankFrame_ ? boost_ + kFrameSeconds : kBoostSeconds;
        }
    }
}

void Pace::fallAcross(double seconds) {
    seconds_ += seconds;
    speed_ = kCruise;
}

}  // namespace pw::content
