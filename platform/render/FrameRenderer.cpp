/*
 * Draws a frame in a fixed order: clear, gather the scene, world pass, then HUD and overlays
 * through one shared quad batch. The gathered scene feeds both the world and the HUD, so it is
 * collected before either.
 */
#include "platform/render/FrameRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "platform/render/Overlay.h"

namespace pw {
namespace {

constexpr float kSky[4] = {0.55f, 0.78f, 0.95f, 1.0f};

// Loads the font while the members are being initialised, so the painter receives one that already
// has its faces.
Font& loaded(Font& font) {
    if (!font.load(Font::systemFaces())) throw std::runtime_error("no font to draw text with");
    return font;
}

}  // namespace

FrameRenderer::FrameRenderer(Runtime& runtime, bool gles)
    : runtime_(runtime),
      textures_(runtime.resources(), runtime.log()),
      batch_(gles),
      painter_(batch_, loaded(font_), textures_),
      world_(gles) {}

void FrameRenderer::draw(glm::ivec2 pixels, float rasterScale) {
    // The passes keep running totals, so the frame's count is the difference from this value.
    std::uint64_t before = world_.drawCalls() + batch_.drawCalls();
    glm::vec2 screen = runtime_.platform().screenSize();
    glViewport(0, 0, pixels.x, pixels.y);
    glClearColor(kSky[0], kSky[1], kSky[2], kSky[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene_.collect(runtime_);
    float aspect =
        pixels.y > 0 ? static_cast<float>(pixels.x) / static_cast<float>(pixels.y) : 1.0f;
    world_.draw(runtime_, scene_, painter_, aspect, rasterScale);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Spans screen units rather than framebuffer pixels: an 800-unit screen also fills a
    // 1600-pixel viewport.
    batch_.begin(glm::ortho(0.0f, screen.x, 0.0f, screen.y));
    ui_.draw(scene_.canvases, scene_.screenParticles, &painter_, rasterScale);
    for (Overlay* overlay : overlays_) overlay->draw(painter_, screen, rasterScale);
    batch_.flush();
    painter_.layouts().endFrame();
    drawCalls_ = static_cast<int>(world_.drawCalls() + batch_.drawCalls() - before);
}

}  // namespace pw
