#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "platform/WindowEvent.h"

namespace pw {

class Button;
class Overlay;
class Runtime;
class UiPass;

// Turns a window's events into the game's input: a press (mouse button or finger) is pointer
// button 0 at its position, the frame's horizontal movement is the axis "Mouse X", keys go
// down by name. A press released over the HUD button it began on clicks that button; an
// overlay on top takes its presses first, and while it covers the screen the game gets none.
class InputFeed {
  public:
    // "Mouse X" units for a drag across the whole width, whatever its size in pixels: across half
    // of it the runner turns 45 degrees at its default 2 degrees per unit, so a thumb's small
    // weave is a small correction.
    static constexpr float kAxisPerWidth = 45.0f;

    InputFeed(Runtime& runtime, const UiPass& hud) : runtime_(runtime), hud_(hud) {}
    void setOverlay(Overlay* overlay) { overlay_ = overlay; }

    // Applies the events of one frame; false once the window was asked to close.
    bool apply(const std::vector<WindowEvent>& events);
    // The game sees the press in progress end where it is, without a click; the release that
    // follows is ignored.
    void cancelPress();

  private:
    void press(const WindowEvent& e);
    void release(const WindowEvent& e);

    Runtime& runtime_;
    const UiPass& hud_;
    Overlay* overlay_ = nullptr;
    bool gameHolds_ = false;
    Ref<Button> pressed_;
};

}  // namespace pw
