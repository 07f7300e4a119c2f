/*
 * Turns a touch into queued pointer events and the "Mouse X" axis, with down_ making repeated
 * presses and lifts harmless.
 */
#include "app/Finger.h"

#include "engine/core/Runtime.h"
#include "platform/InputFeed.h"

namespace pw {
namespace {

constexpr float kTouchHeight = 0.25f;  // of the screen's height, from the bottom

}  // namespace

void Finger::press() {
    if (down_) return;
    const Platform& screen = rt_.platform();
    // A screen of 540 by 960 gives (270, 240).
    at_ = {screen.screenWidth * 0.5f, screen.screenHeight * kTouchHeight};
    rt_.input().queuePointerPosition(at_);
    rt_.input().queuePointer(true);
    down_ = true;
}

void Finger::drag(float widths) {
    rt_.input().setAxis("Mouse X", widths * InputFeed::kAxisPerWidth);
    // Keeps the position in step with the axis: 0.1 widths on a 540 pixel screen adds 54.
    at_.x += widths * static_cast<float>(rt_.platform().screenWidth);
    rt_.input().queuePointerPosition(at_);
}

void Finger::lift() {
    if (!down_) return;
    rt_.input().queuePointer(false);
    rt_.input().setAxis("Mouse X", 0.0f);
    down_ = false;
}

}  // namespace pw
