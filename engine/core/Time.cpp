#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pw {

void Time::setTimeScale(double scale) {
    scale = std::isnan(scale) ? 0.0 : std::clamp(scale, 0.0, std::numeric_limits<double>::max());
    if (scale == timeScale_) return;
    timeScale_ = scale;
    if (onScaleChanged) onScaleChanged(scale);
}

void Time::beginFrame(double realDelta) {
    ++frame_;
    realDelta_ = realDelta > 0.0 && std::isfinite(realDelta) ? realDelta : 0.0;
    realTime_ += realDelta_;
    // Capped in game time, so that a huge time scale slows the game down instead of asking for
    // ever more physics steps in one frame.
    delta_ = std::min(realDelta_ * timeScale_, kMaxFrameDelta);
    gameTime_ += delta_;
    accumulator_ += delta_;
}

void Time::setFixedDeltaTime(double seconds) {
    fixedDelta_ =
        std::isnan(seconds) ? kMinFixedDelta : std::clamp(seconds, kMinFixedDelta, kMaxFixedDelta);
}

int Time::takePhysicsSteps() {
    // A small tolerance keeps steps from being lost to rounding when frame and step line up.
    int steps = static_cast<int>((accumulator_ + 1e-9) / fixedDelta_);
    accumulator_ = std::max(0.0, accumulator_ - steps * fixedDelta_);
    return steps;
}

}  // namespace pw
