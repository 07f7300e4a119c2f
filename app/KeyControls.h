#pragma once
#include "app/CoveringAdverts.h"
#include "app/Finger.h"

namespace pw {

class Runtime;

// The person at the keys of the headless view. P, C and R press the HUD's play, continue (or
// reward) and retry buttons, X the close button of a test advert over the game, and Q asks to
// quit; 'a' and 'd' (the views give Left and Right as
// these too) steer as a finger does: the key holds the pointer down and drags it sideways while
// the key is held, a screen's width a second, which turns the runner about 90 degrees a second
// at its default turn rate. A terminal tells only of presses and their repeats, so a key counts
// as held for a short while after each, long enough to bridge the repeats.
class KeyControls {
  public:
    // Without `steers` (the autopilot has the pointer) the steering keys do nothing.
    KeyControls(Runtime& runtime, bool steers)
        : rt_(runtime), steers_(steers), finger_(runtime), adverts_(runtime) {}

    // A key the view read this frame, lower case.
    void press(char key);
    // Queues the next frame's pointer and drag; call before each frame of `seconds`.
    void beforeFrame(double seconds);
    bool quitAsked() const { return quit_; }

  private:
    void steer(float direction);

    Runtime& rt_;
    bool steers_;
    bool quit_ = false;
    float direction_ = 0.0f;  // -1 left, +1 right, 0 while no key is held
    double heldFor_ = 0.0;    // seconds the key still counts as held
    Finger finger_;
    CoveringAdverts adverts_;
};

}  // namespace pw
