#include "engine/core/Time.h"

#include <algorithm>

namespace pw {

void Time::setTimeScale(double scale) {
    scale = std::max(0.0, scale);
    if (scale == timeScale_) return;
    timeScale_ = scale;
    if (onScaleChanged) onScaleChanged(scale);
}

void Time::beginFrame(double realDelta) {
    ++frame_;
    realDelta_ = std::max(0.0, realDelta);
    realTime_ += realDelta_;
    delta_ = std::min(realDelta_, kMaxFrameDelta) * timeScale_;
    gameTime_ += delta_;
    accumulator_ += delta_;
}

int Time::takePhysicsSteps() {
    if (fixedDelta_ <= 0.0) return 0;
    // A small tolerance keeps steps from being lost to rounding when frame and step line up.
    int steps = static_cast<int>((accumulator_ + 1e-9) / fixedDelta_);
    accumulator_ = std::max(0.0, accumulator_ - steps * fixedDelta_);
    return steps;
}

}  // namespace pw
