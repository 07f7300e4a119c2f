/*
 * Turns the browser's touch, mouse and keyboard callbacks into queued input for the game. Each
 * callback gets the WebInput through its user pointer, settles which finger or button is the
 * pointer, and passes CSS positions to press, moveTo and release, which convert and queue them.
 * Horizontal movement gathers in dragX_ until beginFrame publishes it as an axis and empties it.
 * Back gestures take another way: the page's script calls pwWebBack, which finds the object
 * through gBackTarget.
 */
#include "platform/web/WebInput.h"

#include <emscripten/emscripten.h>

#include <cctype>
#include <string>

#include "engine/core/Input.h"
#include "platform/web/WebCanvas.h"

namespace pw {
namespace {

// "Mouse X" per screen width of horizontal drag: at the runner's default 2 degrees per unit, a
// third of the screen is 45 units, about 90 degrees.
constexpr float kMouseXPerScreenWidth = 135.0f;
constexpr const char* kCanvas = "#canvas";

WebInput* gBackTarget = nullptr;

// Keeps one entry of the page's history ahead, so that the back gesture stays on the page and
// reaches the game. The entry is made at the first touch, click or key: browsers skip entries
// that a page made before the person used it.
EM_JS(void, pwWatchBackGesture, (), {
    const arm = function() {
        // Removing all three listeners at the first event makes the history entry and the popstate
        // listener just once.
        [ "touchstart", "mousedown", "keydown" ].forEach(
            function(type) { window.removeEventListener(type, arm, true); });
        history.pushState({plankway : 1}, "");
        window.addEventListener(
            "popstate", function() {
                // Going back used up the entry, so another is pushed before the game is told,
                // ready for the next gesture.
                history.pushState({plankway : 1}, "");
                Module["_pwWebBack"]();
            });
    };
    [ "touchstart", "mousedown", "keydown" ].forEach(
        function(type) { window.addEventListener(type, arm, true); });
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void pwWebBack() {
    if (gBackTarget) gBackTarget->back();
}

// The callbacks hold a bare pointer to this object, which itself holds references, so input and
// canvas must outlive it.
WebInput::WebInput(Input& input, const WebCanvas& canvas) : input_(input), canvas_(canvas) {
    emscripten_set_touchstart_callback(kCanvas, this, true, onTouch);
    emscripten_set_touchmove_callback(kCanvas, this, true, onTouch);
    emscripten_set_touchend_callback(kCanvas, this, true, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, true, onTouch);
    emscripten_set_mousedown_callback(kCanvas, this, true, onMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onKey);
    gBackTarget = this;
    pwWatchBackGesture();
}

WebInput::~WebInput() {
    // The popstate listener stays on the page; with the target cleared, its calls do nothing.
    if (gBackTarget == this) gBackTarget = nullptr;
    emscripten_html5_remove_all_event_listeners();
}

void WebInput::beginFrame() {
    float width = static_cast<float>(canvas_.width());
    // Both lengths are in drawing-buffer pixels, so the pixel ratio cancels out: 80 pixels on a
    // buffer 800 wide give 13.5. A zero width gives 0 rather than a division by zero.
    input_.setAxis("Mouse X", width > 0.0f ? dragX_ / width * kMouseXPerScreenWidth : 0.0f);
    dragX_ = 0.0f;
}

void WebInput::back() {
    input_.queueKey("Escape");
}

// The y axis flips here: with ratio 2 and height 1200, the CSS point (100, 50) becomes (200,
// 1100).
glm::vec2 WebInput::toScreen(glm::vec2 css) const {
    float scale = canvas_.pixelRatio();
    return {css.x * scale, static_cast<float>(canvas_.height()) - css.y * scale};
}

void WebInput::press(glm::vec2 css) {
    glm::vec2 p = toScreen(css);
    last_ = p;
    held_ = true;
    input_.queuePointerPosition(p);
    input_.queuePointer(true);
}

void WebInput::moveTo(glm::vec2 css) {
    glm::vec2 p = toScreen(css);
    // Several moves between two frames add up, while hovering without a press adds nothing.
    if (held_) dragX_ += p.x - last_.x;
    last_ = p;
    input_.queuePointerPosition(p);
}

void WebInput::release() {
    // The mouse button may come up in the window without having gone down on the canvas; that
    // release queues nothing.
    if (!held_) return;
    held_ = false;
    input_.queuePointer(false);
}

EM_BOOL WebInput::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& in = *static_cast<WebInput*>(self);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        if (!t.isChanged) continue;
        glm::vec2 css(static_cast<float>(t.targetX), static_cast<float>(t.targetY));
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && in.touch_ < 0) {
            in.touch_ = t.identifier;
            in.press(css);
        } else if (t.identifier == in.touch_ && type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            in.moveTo(css);
        } else if (t.identifier == in.touch_) {
            // End and cancel both come here: the last stretch of movement is counted before the
            // release, and then a new finger may become the pointer.
            in.moveTo(css);
            in.release();
            in.touch_ = -1;
        }
    }
    return EM_TRUE;  // no scrolling, zooming or emulated mouse events
}

EM_BOOL WebInput::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& in = *static_cast<WebInput*>(self);
    if (in.touch_ >= 0) return EM_FALSE;
    // Moves and releases are followed over the whole window, so a drag may leave the canvas.
    glm::vec2 css =
        glm::vec2(static_cast<float>(event->clientX), static_cast<float>(event->clientY)) -
        in.canvas_.topLeft();
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && event->button == 0) {
        in.press(css);
        return EM_TRUE;
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        in.moveTo(css);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && event->button == 0) {
        in.moveTo(css);
        in.release();
    }
    return EM_FALSE;
}

EM_BOOL WebInput::onKey(int, const EmscriptenKeyboardEvent* event, void* self) {
    auto& in = *static_cast<WebInput*>(self);
    if (event->repeat) return EM_FALSE;
    std::string key = event->key;
    if (key == "Escape" || key == "Backspace" || key == "BrowserBack" || key == "GoBack") {
        in.input_.queueKey(key == "Backspace" ? "Backspace" : "Escape");
        return EM_TRUE;
    }
    if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]))) {
        in.input_.queueKey(std::string(1, static_cast<char>(std::toupper(key[0]))));
    }
    return EM_FALSE;
}

}  // namespace pw
