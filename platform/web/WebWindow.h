#pragma once
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/FingerHold.h"
#include "platform/Window.h"
#include "platform/web/WebCanvas.h"

namespace pw {

// The page's canvas as the game's window: its WebGL 2 context, its drawing buffer's size, and
// the page's input as window events. A finger or the left mouse button is the pointer (positions
// in drawing-buffer pixels from the bottom left), Escape, Backspace and letters are keys, and
// the browser's back gesture is the key Escape, a long press with three fingers is reported as
// ThreeFingerHold. The browser shows each frame when the animation
// frame that drew it returns.
class WebWindow final : public Window {
  public:
    // Throws std::runtime_error when the browser gives no WebGL 2 context.
    WebWindow();
    ~WebWindow() override;

    void pollEvents(std::vector<WindowEvent>& out) override;
    glm::ivec2 drawableSize() const override { return {canvas_.width(), canvas_.height()}; }
    void setTitle(const std::string& title) override;
    void present() override {}
    bool gles() const override { return true; }
    // Where the browser has the Vibration API; a buzz only once the person has touched the page
    // (browsers refuse, and complain, before).
    bool vibrates() const override { return vibrates_; }
    void vibrate(int milliseconds) override;
    // The page's sound switch: switched off, the window buzzes no more until it is on again.
    static void setBuzzing(bool on);

    // The back gesture, from the page's script.
    void back() { queue(WindowEvent::keyDown("Escape")); }

  private:
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self);

    void queue(WindowEvent e) { pending_.push_back(std::move(e)); }
    void pointer(WindowEvent::Type type, glm::vec2 css);
    void followFinger(int type, long id, glm::vec2 css);
    // A point of the page (CSS pixels from the canvas's top left) in drawing-buffer pixels from
    // the bottom left.
    glm::vec2 toScreen(glm::vec2 css) const;

    WebCanvas canvas_;
    std::vector<WindowEvent> pending_;
    bool held_ = false;
    long touch_ = -1;  // the finger that is the pointer
    glm::vec2 last_{0.0f};
    FingerHold hold_;
    bool vibrates_ = false;
    bool touched_ = false;  // a press or a key came since the page opened
};

}  // namespace pw
