/*
 * Opens a window with a GL context and turns SDL's events into WindowEvents. open tries each
 * context kind with a fresh window and gives the first fitting pair to an SdlWindow, which owns
 * both until it is destroyed. pollEvents drains SDL's queue through translate, which maps mouse
 * and finger positions to drawable pixels counted from the bottom-left. Fingers take two paths:
 * each one feeds hold_, while just the one remembered in finger_ acts as the pointer. present
 * swaps the buffers, then waits until the next frame is due.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <epoxy/gl.h>

#include "platform/sdl/SystemAllocations.h"

namespace pw {
namespace {

constexpr std::chrono::duration<double> kShortestFrame(1.0 / 60.0);

struct ContextKind {
    int profile, major, minor;
    bool gles;
};
// Tried in this order, so OpenGL ES is reached only when the desktop context fails or is ruled out
// by esOnly.
constexpr ContextKind kContexts[] = {
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false},
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true},
};

// Needs a current context, which SDL_GL_CreateContext leaves behind. epoxy gives the version as
// ten times the major plus the minor, so 3.3 reads as 33.
bool contextIsNewEnough(bool gles) {
    int version = epoxy_gl_version();
    return gles ? epoxy_is_desktop_gl() == 0 && version >= 30
                : epoxy_is_desktop_gl() != 0 && version >= 33;
}

bool nonEmpty(const char* text) {
    return text && *text;
}

// Ends the video subsystem; the last one out also ends SDL's own services (its session bus).
void quitVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

// Letters come out as capitals whatever the shift state: SDLK_a + 2 gives "C". An empty name means
// the key is not reported.
std::string keyName(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "Escape";
    if (key == SDLK_BACKSPACE) return "Backspace";
    if (key >= SDLK_a && key <= SDLK_z)
        return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    return "";
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string& error) {
    SystemAllocations systemState;
    // Keeps SDL from making mouse events out of touches and touches out of mouse events; otherwise
    // one press would arrive twice, by both the mouse and the finger cases of translate.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const char* kNoDisplay = "no display (neither DISPLAY nor WAYLAND_DISPLAY names one)";
    // A driver named in the environment skips both display checks, so "offscreen" or "dummy" can
    // be had by asking for it.
    bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!chosen && !nonEmpty(SDL_getenv("DISPLAY")) && !nonEmpty(SDL_getenv("WAYLAND_DISPLAY"))) {
        error = kNoDisplay;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        quitVideo();
        return nullptr;
    }
    // Without a display SDL falls back to drawing nowhere; that is no window for a person.
    std::string driver = SDL_GetCurrentVideoDriver();
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        quitVideo();
        const char* x11 = SDL_getenv("DISPLAY");
        // One of the two variables is non-empty here, as the check before SDL_InitSubSystem
        // returned otherwise, so the fallback is not null.
        error = std::string("no display (") +
                (nonEmpty(x11) ? x11 : SDL_getenv("WAYLAND_DISPLAY")) + " cannot be reached)";
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    std::string why = "no OpenGL 3.3 or OpenGL ES 3.0 context";
    for (const ContextKind& kind : kContexts) {
        if (options.esOnly && !kind.gles) continue;
        // The attributes are global to SDL and are read when the window is created, so they are
        // cleared of the previous attempt and set again before each SDL_CreateWindow.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kind.profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kind.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kind.minor);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_Window* window =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
        if (!window) {
            why = std::string("cannot open a window (") + SDL_GetError() + ")";
            continue;
        }
        SDL_GLContext context = SDL_GL_CreateContext(window);
        // A driver may hand out another kind or version than was asked for, so the context itself
        // is checked before it is accepted.
        if (context && contextIsNewEnough(kind.gles)) {
            SDL_GL_SetSwapInterval(1);
            return std::unique_ptr<SdlWindow>(new SdlWindow(window, context, kind.gles));
        }
        // The context goes before its window, and both go before the next kind is tried with a
        // window of its own.
        if (context) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
    }
    quitVideo();
    error = why;
    return nullptr;
}

SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    quitVideo();
}

glm::ivec2 SdlWindow::drawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void SdlWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

// At most 60 frames a second, also where the swap does not wait for the display.
void SdlWindow::present() {
    SDL_GL_SwapWindow(window_);
    // Taken after the swap, so time spent waiting for the display counts towards the frame.
    // nextFrame_ starts at the clock's epoch, so the first frame does not sleep.
    auto now = std::chrono::steady_clock::now();
    if (now < nextFrame_) std::this_thread::sleep_until(nextFrame_);
    // A frame that is early keeps the steady grid; one that is late starts a new grid from now.
    // After a 100 ms stall the next frame is due about 16.7 ms from now, with no burst of frames
    // to catch up.
    nextFrame_ = std::max(now, nextFrame_) +
                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(kShortestFrame);
}

// Window coordinates (top-left origin) to drawable pixels from the bottom-left.
glm::vec2 SdlWindow::toPixels(float x, float y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    glm::vec2 drawable = drawableSize();
    // Window and drawable sizes differ on high-density displays. With a window of 800x600 and a
    // drawable of 1600x1200 the scale is 2, and the point (100, 50) becomes (200, 1100). The lower
    // bound of 1 avoids dividing by zero.
    glm::vec2 scale = drawable / glm::vec2(std::max(w, 1), std::max(h, 1));
    return {x * scale.x, drawable.y - y * scale.y};
}

// SDL gives finger positions as fractions of the window from the top-left: (0.25, 0.25) on a
// 1600x1200 drawable becomes (400, 900).
glm::vec2 SdlWindow::fingerToPixels(float x, float y) const {
    glm::vec2 drawable = drawableSize();
    return {x * drawable.x, (1.0f - y) * drawable.y};
}

void SdlWindow::pollEvents(std::vector<WindowEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, out);
    // Asked on each poll rather than on touch events, since fingers resting still may send none
    // while the hold runs its time.
    if (hold_.fired(FingerHold::secondsNow())) {
        out.push_back(WindowEvent::of(WindowEvent::Type::ThreeFingerHold));
    }
}

// Every finger counts for the long press with three, in the window's points.
void SdlWindow::followFinger(const SDL_TouchFingerEvent& e) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const glm::vec2 at(e.x * static_cast<float>(w), e.y * static_cast<float>(h));
    const auto id = static_cast<long>(e.fingerId);
    if (e.type == SDL_FINGERDOWN) hold_.down(id, at, FingerHold::secondsNow());
    if (e.type == SDL_FINGERMOTION) hold_.move(id, at);
    if (e.type == SDL_FINGERUP) hold_.up(id);
}

void SdlWindow::translate(const SDL_Event& e, std::vector<WindowEvent>& out) {
    using T = WindowEvent::Type;
    // Done before the switch, whose finger cases drop fingers other than the pointer; the hold
    // needs them all.
    if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP) {
        followFinger(e.tfinger);
    }
    switch (e.type) {
        case SDL_QUIT:
            out.push_back(WindowEvent::of(T::Quit));
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                out.push_back(WindowEvent::of(T::Resized));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            out.push_back(WindowEvent::pointer(
                e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
            break;
        case SDL_MOUSEMOTION: {
            glm::vec2 at = toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // Converts the previous x the same way and subtracts, giving the step in drawable
            // pixels: at scale 2, x 110 with xrel 10 gives 220 - 200 = 20.
            float dx = at.x - toPixels(static_cast<float>(e.motion.x - e.motion.xrel), 0.0f).x;
            out.push_back(WindowEvent::pointer(T::PointerMove, at, dx));
            break;
        }
        case SDL_FINGERDOWN:
            // While one finger is the pointer, further fingers make no pointer events.
            if (finger_) break;
            finger_ = e.tfinger.fingerId;
            out.push_back(
                WindowEvent::pointer(T::PointerDown, fingerToPixels(e.tfinger.x, e.tfinger.y)));
            break;
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so motion without a pointer finger is dropped too.
            if (finger_ != e.tfinger.fingerId) break;
            out.push_back(
                WindowEvent::pointer(T::PointerMove, fingerToPixels(e.tfinger.x, e.tfinger.y),
                                     e.tfinger.dx * static_cast<float>(drawableSize().x)));
            break;
        case SDL_FINGERUP:
            if (finger_ != e.tfinger.fingerId) break;
            // Fingers still down do not take over; the next one to touch becomes the pointer.
            finger_.reset();
            out.push_back(
                WindowEvent::pointer(T::PointerUp, fingerToPixels(e.tfinger.x, e.tfinger.y)));
            break;
        case SDL_KEYDOWN:
            // A held key gives one event, not a stream of repeats.
            if (e.key.repeat) break;
            if (std::string key = keyName(e.key.keysym.sym); !key.empty()) {
                out.push_back(WindowEvent::keyDown(key));
            }
            break;
        default:
            break;
    }
}

}  // namespace pw
