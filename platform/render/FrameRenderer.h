#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/Painter.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/SceneGather.h"
#include "platform/render/TextureCache.h"
#include "platform/render/UiPass.h"
#include "platform/render/WorldPass.h"

namespace pw {

class Overlay;
class Runtime;

// Draws a frame of the runtime: the sky, the 3D view, the HUD, then the overlays. Needs a
// current OpenGL context for its whole life.
class FrameRenderer {
  public:
    // Throws std::runtime_error when the shaders do not build or no font can be read.
    FrameRenderer(Runtime& runtime, bool gles);

    // Draws into the bound framebuffer of `pixels` size. The layout stays that of the
    // platform's screen; `rasterScale` is pixels per screen pixel (more for captures).
    void draw(glm::ivec2 pixels, float rasterScale);
    void addOverlay(Overlay* overlay) { overlays_.push_back(overlay); }
    const UiPass& hud() const { return ui_; }
    // The draw calls of the last frame drawn.
    int drawCalls() const { return drawCalls_; }

  private:
    Runtime& runtime_;
    Font font_;
    TextureCache textures_;
    QuadBatch batch_;
    Painter painter_;
    SceneGather scene_;
    WorldPass world_;
    UiPass ui_;
    std::vector<Overlay*> overlays_;
    int drawCalls_ = 0;
};

}  // namespace pw
