#pragma once
#include <glm/vec2.hpp>

namespace pw {

class Runtime;

// A finger on the screen as the window's input hands it to the game: it touches down low in the
// screen's middle (pointer button 0), drags sideways by screen widths ("Mouse X" through the
// window's scale, and the pointer's position with it) and lifts. The built-in player and the
// terminal's steering keys steer through it as a person's finger does.
class Finger {
  public:
    explicit Finger(Runtime& runtime) : rt_(runtime) {}

    bool down() const { return down_; }
    // Touches down, if it is not down yet, from the next frame.
    void press();
    // The sideways move of the next frame, in screen widths (positive to the right).
    void drag(float widths);
    // Lets go, if it is down, from the next frame.
    void lift();

  private:
    Runtime& rt_;
    bool down_ = false;
    glm::vec2 at_{0.0f};  // where it touches the screen, pixels
};

}  // namespace pw
