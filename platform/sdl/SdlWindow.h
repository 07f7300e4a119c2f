#pragma once
#include <SDL2/SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/FingerHold.h"
#include "platform/Window.h"

namespace pw {

// The desktop window through SDL2, with an OpenGL 3.3 core context or, where that cannot be
// had, OpenGL ES 3.0. The first finger on a touch screen is the pointer; a long press with
// three is reported as ThreeFingerHold.
class SdlWindow : public Window {
  public:
    // Null, with the reason in `error`, when there is no display or no fitting context.
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string& error);
    ~SdlWindow() override;

    void pollEvents(std::vector<WindowEvent>& out) override;
    glm::ivec2 drawableSize() const override;
    void setTitle(const std::string& title) override;
    void present() override;
    bool gles() const override { return gles_; }

  private:
    SdlWindow(SDL_Window* window, SDL_GLContext context, bool gles)
        : window_(window), context_(context), gles_(gles) {}
    glm::vec2 toPixels(float x, float y) const;
    glm::vec2 fingerToPixels(float x, float y) const;
    void translate(const SDL_Event& e, std::vector<WindowEvent>& out);
    void followFinger(const SDL_TouchFingerEvent& e);

    SDL_Window* window_;
    SDL_GLContext context_;
    bool gles_;
    std::chrono::steady_clock::time_point nextFrame_;
    std::optional<SDL_FingerID> finger_;  // the finger that is the pointer
    FingerHold hold_;
};

}  // namespace pw
