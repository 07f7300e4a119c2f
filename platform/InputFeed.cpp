/*
 * Feeds one frame of window events, in order, into the runtime's input and decides who owns each
 * press. The overlay is asked first; a press it declines belongs to the game, and gameHolds_ stays
 * true until its release or a cancel. A release without that flag is dropped, so the input gets no
 * pointer-up for a press it never saw.
 */
#include "platform/InputFeed.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "platform/render/Overlay.h"
#include "platform/render/UiPass.h"

namespace pw {

bool InputFeed::apply(const std::vector<WindowEvent>& events) {
    Input& input = runtime_.input();
    bool covered = overlay_ && overlay_->covers();
    // An advert came up under the finger: the game sees the press end.
    if (covered) cancelPress();
    bool open = true;
    float dx = 0.0f;
    for (const WindowEvent& e : events) {
        switch (e.type) {
            case WindowEvent::Type::Quit:
                open = false;
                break;
            case WindowEvent::Type::PointerDown:
                press(e);
                break;
            case WindowEvent::Type::PointerUp:
                release(e);
                break;
            case WindowEvent::Type::PointerMove:
                // Asked again for each move, because a press earlier in the same batch can have
                // closed the advert.
                if (overlay_ && overlay_->covers()) break;
                input.queuePointerPosition(e.position);
                dx += e.dx;
                break;
            case WindowEvent::Type::Key:
                input.queueKey(e.key);
                break;
            case WindowEvent::Type::Resized:
            case WindowEvent::Type::ThreeFingerHold:
                break;
        }
    }
    auto width = static_cast<float>(runtime_.platform().screenWidth);
    // Set on every call, so a frame without movement brings the axis back to 0. A drag of 270
    // pixels on a screen 540 wide gives 270 * 45 / 540 = 22.5.
    input.setAxis("Mouse X", width > 0.0f ? dx * kAxisPerWidth / width : 0.0f);
    return open;
}

void InputFeed::cancelPress() {
    if (!gameHolds_) return;
    runtime_.input().queuePointer(false);
    gameHolds_ = false;
    pressed_.reset();
}

void InputFeed::press(const WindowEvent& e) {
    if (overlay_ && overlay_->press(e.position, runtime_.platform().screenSize())) return;
    pressed_ = Ref<Button>(hud_.buttonAt(e.position));
    Input& input = runtime_.input();
    input.queuePointerPosition(e.position);
    input.queuePointer(true);
    gameHolds_ = true;
}

void InputFeed::release(const WindowEvent& e) {
    if (!gameHolds_) return;
    Input& input = runtime_.input();
    input.queuePointerPosition(e.position);
    input.queuePointer(false);
    // Cleared before the click, so a click handler that ends in cancelPress finds no press in
    // progress.
    gameHolds_ = false;
    Button* button = pressed_.get();
    pressed_.reset();
    if (button && hud_.buttonAt(e.position) == button) button->click();
}

}  // namespace pw
