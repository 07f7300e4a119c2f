/*
 * Presents the browser page as a game window, turning its callbacks into WindowEvents. Touch and
 * mouse handlers choose the one pointer and send its CSS positions through pointer, which converts
 * them, works out the drag and queues the event; keys and back gestures are queued directly. The
 * events wait in pending_ until pollEvents hands them over, along with a canvas resize and the
 * three-finger hold. Touches also go to hold_, whichever finger is the pointer. Vibration depends
 * on browser support, on the file-wide gBuzzing switch and on the page having been used.
 */
#include "platform/web/WebWindow.h"

#include <emscripten/emscripten.h>

#include <cctype>

namespace pw {
namespace {

constexpr const char* kCanvas = "#canvas";

WebWindow* gBackTarget = nullptr;
bool gBuzzing = true;

// Keeps one entry of the page's history ahead, so that the back gesture stays on the page and
// reaches the game. The entry is made at the first touch, click or key: browsers skip entries
// that a page made before the person used it.
EM_JS(void, pwWatchBackGesture, (), {
    const arm = function() {
        // The capture flag here must match the one given when the listeners were added, or they
        // would not be removed.
        [ "touchstart", "mousedown", "keydown" ].forEach(
            function(type) { window.removeEventListener(type, arm, true); });
        history.pushState({plankway : 1}, "");
        window.addEventListener(
            "popstate", function() {
                history.pushState({plankway : 1}, "");
                Module["_pwWebBack"]();
            });
    };
    [ "touchstart", "mousedown", "keydown" ].forEach(
        function(type) { window.addEventListener(type, arm, true); });
});

EM_JS(void, pwSetTitle, (const char* title), { document.title = UTF8ToString(title); });

EM_JS(int, pwCanVibrate, (), { return typeof navigator.vibrate == "function" ? 1 : 0; });

// Browsers take a vibration only after the person used the page; where the browser tells, it
// decides, else the window's own record of a press.
EM_JS(void, pwVibrate, (int milliseconds, int touched), {
    const used = navigator.userActivation ? navigator.userActivation.hasBeenActive : touched;
    if (used) navigator.vibrate(milliseconds);
});

}  // namespace

// Called by name from the page's script, so it must be kept in the build and exported; it carries
// no object, hence gBackTarget.
extern "C" EMSCRIPTEN_KEEPALIVE void pwWebBack() {
    if (gBackTarget) gBackTarget->back();
}

// canvas_ is built before this body runs, so if it throws, no listener has yet been given a
// pointer to this object.
WebWindow::WebWindow() {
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
    vibrates_ = pwCanVibrate() != 0;
}

void WebWindow::vibrate(int milliseconds) {
    if (vibrates_ && gBuzzing) pwVibrate(milliseconds, touched_ ? 1 : 0);
}

// The switch is read when a buzz is asked for; one already under way runs on.
void WebWindow::setBuzzing(bool on) {
    gBuzzing = on;
}

WebWindow::~WebWindow() {
    if (gBackTarget == this) gBackTarget = nullptr;
    // This takes away every listener registered through Emscripten's HTML5 API, not just those of
    // this window.
    emscripten_html5_remove_all_event_listeners();
}

void WebWindow::pollEvents(std::vector<WindowEvent>& out) {
    // The resize comes before the input gathered since the last poll. Those positions were
    // converted on arrival, with the canvas measures known then.
    if (canvas_.update()) out.push_back(WindowEvent::of(WindowEvent::Type::Resized));
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
    // Fingers held still send no events, so the hold has to be checked against the clock at each
    // poll.
    if (hold_.fired(FingerHold::secondsNow()))
        out.push_back(WindowEvent::of(WindowEvent::Type::ThreeFingerHold));
}

void WebWindow::setTitle(const std::string& title) {
    pwSetTitle(title.c_str());
}

glm::vec2 WebWindow::toScreen(glm::vec2 css) const {
    float scale = canvas_.pixelRatio();
    return {css.x * scale, static_cast<float>(canvas_.height()) - css.y * scale};
}

void WebWindow::pointer(WindowEvent::Type type, glm::vec2 css) {
    glm::vec2 p = toScreen(css);
    // Only a move while held carries a drag: from x 200 to x 260 gives 60. Presses, releases and
    // hovering carry 0, which is why handlers send a last move before PointerUp.
    float dx = type == WindowEvent::Type::PointerMove && held_ ? p.x - last_.x : 0.0f;
    if (type == WindowEvent::Type::PointerDown) held_ = touched_ = true;
    if (type == WindowEvent::Type::PointerUp) held_ = false;
    last_ = p;
    queue(WindowEvent::pointer(type, p, dx));
}

// Every finger counts for the long press with three, not only the pointer's.
void WebWindow::followFinger(int type, long id, glm::vec2 css) {
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        hold_.down(id, css, FingerHold::secondsNow());
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        hold_.move(id, css);
    } else {
        hold_.up(id);
    }
}

EM_BOOL WebWindow::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& w = *static_cast<WebWindow*>(self);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        // The list also holds fingers that did not cause this event.
        if (!t.isChanged) continue;
        glm::vec2 css(static_cast<float>(t.targetX), static_cast<float>(t.targetY));
        w.followFinger(type, t.identifier, css);
        // The first finger down is the pointer, and later ones are passed over here until it lifts
        // or is cancelled.
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && w.touch_ < 0) {
            w.touch_ = t.identifier;
            w.pointer(WindowEvent::Type::PointerDown, css);
        } else if (t.identifier == w.touch_) {
            w.pointer(WindowEvent::Type::PointerMove, css);
            if (type != EMSCRIPTEN_EVENT_TOUCHMOVE) {
                w.pointer(WindowEvent::Type::PointerUp, css);
                w.touch_ = -1;
            }
        }
    }
    // True makes Emscripten call preventDefault on the event.
    return EM_TRUE;  // no scrolling, zooming or emulated mouse events
}

EM_BOOL WebWindow::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& w = *static_cast<WebWindow*>(self);
    // While a finger is the pointer the mouse is ignored, so the two cannot mix their positions in
    // last_.
    if (w.touch_ >= 0) return EM_FALSE;
    // Moves and releases are followed over the whole window, so a drag may leave the canvas.
    glm::vec2 css =
        glm::vec2(static_cast<float>(event->clientX), static_cast<float>(event->clientY)) -
        w.canvas_.topLeft();
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && event->button == 0) {
        w.pointer(WindowEvent::Type::PointerDown, css);
        return EM_TRUE;
    }
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        w.pointer(WindowEvent::Type::PointerMove, css);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && event->button == 0 && w.held_) {
        w.pointer(WindowEvent::Type::PointerMove, css);
        w.pointer(WindowEvent::Type::PointerUp, css);
    }
    return EM_FALSE;
}

EM_BOOL WebWindow::onKey(int, const EmscriptenKeyboardEvent* event, void* self) {
    auto& w = *static_cast<WebWindow*>(self);
    // A key counts as use of the page for vibrate, even one that queues no event.
    w.touched_ = true;
    if (event->repeat) return EM_FALSE;
    std::string key = event->key;
    if (key == "Escape" || key == "Backspace" || key == "BrowserBack" || key == "GoBack") {
        w.queue(WindowEvent::keyDown(key == "Backspace" ? "Backspace" : "Escape"));
        return EM_TRUE;
    }
    // Named keys such as "Shift" are longer than one byte, and so are accented letters in UTF-8,
    // so only plain letters pass; "a" and "A" both queue "A".
    if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]))) {
        w.queue(WindowEvent::keyDown(std::string(1, static_cast<char>(std::toupper(key[0])))));
    }
    return EM_FALSE;
}

}  // namespace pw
