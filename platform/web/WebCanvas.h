#pragma once
#include <emscripten/html5_webgl.h>

#include <glm/vec2.hpp>

namespace pw {

// The page's canvas and its WebGL 2 context. The drawing buffer follows the canvas's size on
// the page times the device's pixel ratio (at most 2, which phones' screens cannot tell from
// more and which keeps the fill rate down).
class WebCanvas {
  public:
    // Throws std::runtime_error when the browser gives no WebGL 2 context.
    WebCanvas();
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Follows the canvas's size and place on the page; true when the drawing buffer changed size.
    bool update();
    int width() const { return width_; }
    int height() const { return height_; }
    float pixelRatio() const { return ratio_; }
    // The canvas's top left corner in the page's CSS pixels, from the window's top left.
    glm::vec2 topLeft() const { return topLeft_; }

  private:
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    int width_ = 0, height_ = 0;
    float ratio_ = 1.0f;
    glm::vec2 topLeft_{0.0f};
};

}  // namespace pw
