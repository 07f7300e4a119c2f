/*
 * Sets up a WebGL 2 context on the page's canvas and keeps the canvas's pixel size in step with
 * its size on the page. The constructor makes the context current and calls update once; later
 * calls to update pick up changes in layout, scrolling and pixel density, and their result says
 * whether the pixel size changed.
 */
#include "platform/web/WebCanvas.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pw {
namespace {

constexpr const char* kCanvas = "#canvas";

EM_JS(double, pwCanvasLeft, (),
      { return document.getElementById("canvas").getBoundingClientRect().left; });
EM_JS(double, pwCanvasTop, (),
      { return document.getElementById("canvas").getBoundingClientRect().top; });

}  // namespace

WebCanvas::WebCanvas() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_TRUE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    context_ = emscripten_webgl_create_context(kCanvas, &attributes);
    // Failure is given as zero or a negative number. The destructor does not run after this throw,
    // and there is no context to release.
    if (context_ <= 0) throw std::runtime_error("this browser gives no WebGL 2 context");
    emscripten_webgl_make_context_current(context_);
    update();
}

WebCanvas::~WebCanvas() {
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebCanvas::update() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    // The cap of 2 limits the pixels to draw: at a ratio of 3, a canvas 360 CSS pixels wide gets
    // 720 pixels, not 1080.
    ratio_ = static_cast<float>(std::clamp(emscripten_get_device_pixel_ratio(), 1.0, 2.0));
    topLeft_ = {static_cast<float>(pwCanvasLeft()), static_cast<float>(pwCanvasTop())};
    // A canvas that is hidden can measure zero, so each side is kept to at least one pixel.
    int w = std::max(1, static_cast<int>(std::lround(cssWidth * ratio_)));
    int h = std::max(1, static_cast<int>(std::lround(cssHeight * ratio_)));
    // Setting a canvas's size clears it, even to the same size, so that is done only on a change.
    // ratio_ and topLeft_ are already refreshed by then, as the canvas can move without being
    // resized.
    if (w == width_ && h == height_) return false;
    width_ = w;
    height_ = h;
    emscripten_set_canvas_element_size(kCanvas, w, h);
    return true;
}

}  // namespace pw
