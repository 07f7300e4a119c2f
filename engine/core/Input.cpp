/*
 * Collects queued input in pending fields and turns it into one frame's steady state.
 */
#include "engine/core/Input.h"

namespace pw {

float Input::axis(const std::string& name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

void Input::queuePointer(bool pressed) {
    if (pressed) {
        ++pendingPresses_;
    } else {
        ++pendingReleases_;
    }
    pendingHeld_ = pressed;
}

void Input::beginFrame() {
    // A press and release queued between two frames set both down_ and up_, though held_ ends
    // false.
    down_ = pendingPresses_ > 0;
    up_ = pendingReleases_ > 0;
    held_ = pendingHeld_;
    pendingPresses_ = pendingReleases_ = 0;
    position_ = pendingPosition_;
    axes_ = pendingAxes_;
    keysDown_.swap(pendingKeys_);
    pendingKeys_.clear();
}

}  // namespace pw
