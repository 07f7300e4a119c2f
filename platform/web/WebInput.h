#pragma once
#include <emscripten/html5.h>

#include <glm/vec2.hpp>

namespace pw {

class Input;
class WebCanvas;

// The page's input as the game reads it: a finger or the left mouse button is pointer button 0,
// its horizontal movement is the axis "Mouse X" (a drag across a third of the screen turns the
// runner about 90 degrees at the default turn rate), Escape and Backspace and the letters are
// keys, and the browser's back gesture is the back key (Escape).
class WebInput {
  public:
    WebInput(Input& input, const WebCanvas& canvas);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Before each frame: this frame's "Mouse X" from the movement since the last one.
    void beginFrame();
    // The back gesture (the page's history going back), from the page's script.
    void back();

  private:
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self);

    void press(glm::vec2 css);
    void moveTo(glm::vec2 css);
    void release();
    // A point of the page (CSS pixels from the canvas's top left) in screen pixels from the
    // bottom left.
    glm::vec2 toScreen(glm::vec2 css) const;

    Input& input_;
    const WebCanvas& canvas_;
    bool held_ = false;
    long touch_ = -1;  // the finger that is the pointer
    glm::vec2 last_{0.0f};
    float dragX_ = 0.0f;  // screen pixels since the last frame
};

}  // namespace pw
