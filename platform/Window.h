#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/WindowEvent.h"

namespace pw {

// What a window asks for.
struct WindowOptions {
    std::string title = "Plankway";
    int width = 540;
    int height = 960;
    bool visible = true;
    // Only an OpenGL ES 3.0 context, the one a browser build has (otherwise desktop OpenGL 3.3
    // core first).
    bool esOnly = false;
};

// A window whose OpenGL ES 3.0 (or desktop 3.3 core) context is current on the thread that made
// it; the renderer draws into it between pollEvents and present.
class Window {
  public:
    virtual ~Window() = default;
    // Appends the events since the last call, oldest first.
    virtual void pollEvents(std::vector<WindowEvent>& out) = 0;
    virtual glm::ivec2 drawableSize() const = 0;
    virtual void setTitle(const std::string& title) = 0;
    // Shows the drawn frame, waiting for the display's refresh.
    virtual void present() = 0;
    // True for an OpenGL ES context, false for desktop OpenGL.
    virtual bool gles() const = 0;
    // Whether the device in the person's hand can vibrate; none by default.
    virtual bool vibrates() const { return false; }
    // A buzz of that many milliseconds, where the device vibrates.
    virtual void vibrate(int /*milliseconds*/) {}
};

}  // namespace pw
