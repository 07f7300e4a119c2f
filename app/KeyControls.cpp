#include "app/KeyControls.h"

#include <algorithm>

#include "app/ButtonLookup.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"

namespace pw {
namespace {

// How long a key counts as held after its press, and after each repeat: a tap turns the runner
// a little (the press waits 0.05 s before it steers), a held key steadily.
constexpr double kHeldAfterPress = 0.2;
constexpr double kHeldAfterRepeat = 0.1;
// Screen widths the finger moves a second while a key is held.
constexpr float kWidthsPerSecond = 1.0f;

}  // namespace

void KeyControls::press(char key) {
    const char* names[2] = {nullptr, nullptr};
    switch (key) {
        case 'a':
            steer(-1.0f);
            return;
        case 'd':
            steer(1.0f);
            return;
        case 'p':
            names[0] = "PlayButton";
            break;
        case 'c':
            names[0] = "ContinueButton";
            names[1] = "RewardButton";
            break;
        case 'r':
            names[0] = "RetryButton";
            break;
        case 'x':
            if (const CoveringAdverts::Advert* advert = adverts_.onScreen())
                names[0] = advert->closeButton;
            break;
        case 'q':
            quit_ = true;
            return;
        default:
            return;
    }
    for (const char* name : names) {
        if (Button* button = name ? findButton(rt_, name) : nullptr) {
            button->click();
            return;
        }
    }
}

// A key of the way already held is its repeat; the other way, or after a pause, a new press.
void KeyControls::steer(float direction) {
    if (!steers_) return;
    bool repeat = heldFor_ > 0.0 && direction == direction_;
    direction_ = direction;
    heldFor_ = repeat ? std::max(heldFor_, kHeldAfterRepeat) : kHeldAfterPress;
}

void KeyControls::beforeFrame(double seconds) {
    if (heldFor_ <= 0.0) {
        direction_ = 0.0f;
        finger_.lift();
        return;
    }
    finger_.press();
    finger_.drag(direction_ * kWidthsPerSecond * static_cast<float>(seconds));
    heldFor_ -= seconds;
}

}  // namespace pw
