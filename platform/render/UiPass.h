#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

namespace pw {

class Button;
class Canvas;
class Painter;
class ParticleSystem;
class SceneObject;

// The HUD: every canvas in sort order, each tree in hierarchy order, every active widget in
// its rectangle (the layout's screen rectangle, scaled by its own and its parents' scales about
// their pivots): images with their sprites, colours and fill, texts, sliders, and screen-space
// particles. It remembers what the player can press where, for the pointer.
class UiPass {
  public:
    using Rect = UiRect::ScreenRect;

    // Draws in screen pixels; `rasterScale` draws glyphs finer (captures at a larger size).
    void draw(const std::vector<Canvas*>& canvases, const std::vector<ParticleSystem*>& loose,
              Painter* painter, float rasterScale);
    // The button under a screen point in the last frame drawn, or null when none is, or when
    // an image above it takes the press.
    Button* buttonAt(glm::vec2 point) const;

  private:
    // Screen points scaled about pivots: p' = offset + scale * p.
    struct Affine {
        glm::vec2 scale{1.0f};
        glm::vec2 offset{0.0f};
        Rect apply(const Rect& r) const { return {offset + scale * r.min, offset + scale * r.max}; }
    };
    struct Hit {
        Rect rect;
        Ref<Button> button;  // absent for an image that only blocks
    };

    void visit(SceneObject& object, const Affine& parent, float canvasScale);
    void drawWidgets(SceneObject& object, const Rect& rect, const Affine& affine, float canvasScale,
                     bool sliderFill);
    void drawParticles(const ParticleSystem& system);

    Painter* painter_ = nullptr;
    float rasterScale_ = 1.0f;
    std::vector<Hit> hits_;
};

}  // namespace pw
