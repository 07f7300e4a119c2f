/*
 * Walks the canvases' object trees, placing the widgets of active objects on screen and noting the
 * areas that take presses. Scale and offset accumulate from parent to child on the way down and
 * are applied to the rectangles the layout gives. The areas are kept in drawing order, and a
 * pointer query reads them backwards, so the last drawn wins. They stay until the next draw, which
 * starts them anew. Without a painter the same walk runs and only the areas are gathered.
 */
#include "platform/render/UiPass.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/ComponentKey.h"
#include "platform/render/Painter.h"

namespace pw {
namespace {

constexpr float kBlocksAbove = 0.01f;  // an image at least this opaque takes presses
const Color kTrack{0.0f, 0.0f, 0.0f, 0.35f};
const Color kFill{1.0f, 1.0f, 1.0f, 0.9f};

float sliderFraction(const Slider& s) {
    float span = s.maxValue() - s.minValue();
    // A range that is empty or reversed reads as 0, with no division by it.
    return span > 0.0f ? std::clamp((s.value() - s.minValue()) / span, 0.0f, 1.0f) : 0.0f;
}

// A slider's fill is its child named "Fill" (or a grandchild, under a fill area): it shows the
// part of its rectangle up to the slider's value.
const Slider* fillOf(const SceneObject& object) {
    if (object.name() != "Fill") return nullptr;
    const SceneObject* o = object.parent();
    for (int up = 0; o && up < 2; ++up, o = o->parent()) {
        if (const Slider* s = o->getComponent<Slider>()) return s;
    }
    return nullptr;
}

}  // namespace

void UiPass::draw(const std::vector<Canvas*>& canvases, const std::vector<ParticleSystem*>& loose,
                  Painter* painter, float rasterScale) {
    painter_ = painter;
    rasterScale_ = rasterScale;
    hits_.clear();
    for (Canvas* canvas : canvases) visit(canvas->object(), Affine{}, canvas->scaleFactor());
    if (painter_) {
        for (const ParticleSystem* p : loose) drawParticles(*p);
    }
    painter_ = nullptr;
}

void UiPass::visit(SceneObject& object, const Affine& parent, float canvasScale) {
    // Returning here drops the whole subtree, its press areas included.
    if (!object.activeSelf()) return;
    Rect raw = UiRect::screenRectOf(object);
    Affine affine = parent;
    glm::vec2 k(object.transform().localScale);
    if (k != glm::vec2(1.0f) && !object.getComponent<Canvas>()) {
        const UiRect* r = object.getComponent<UiRect>();
        glm::vec2 pivot = raw.min + (raw.max - raw.min) * (r ? r->pivot : glm::vec2(0.5f));
        // Scaling about the pivot is pivot + k * (p - pivot), so the pivot * (1 - k) part goes
        // into the offset, passed through the parent's scale. With pivot 100, k 0.5 and no parent
        // scaling, the offset is 50 and the scale 0.5: 100 stays at 100 and 120 moves to 110.
        affine.offset = parent.offset + parent.scale * pivot * (glm::vec2(1.0f) - k);
        affine.scale = parent.scale * k;
    }
    Rect rect = affine.apply(raw);
    // The slider shortens its fill's rectangle to its value; the fill's own picture then shows
    // whole in it (it is not cut a second time by the fill amount a bar script also sets).
    const Slider* slider = fillOf(object);
    // Only this object's own widgets see the shortened rectangle; its children are placed from the
    // affine.
    if (slider) rect.max.x = rect.min.x + (rect.max.x - rect.min.x) * sliderFraction(*slider);
    drawWidgets(object, rect, affine, canvasScale, slider != nullptr);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        visit(*object.child(i), affine, canvasScale);
    }
}

void UiPass::drawWidgets(SceneObject& object, const Rect& rect, const Affine& affine,
                         float canvasScale, bool sliderFill) {
    for (const auto& c : object.components()) {
        Component* component = c.get();
        if (component->destroyed() || !component->enabled()) continue;
        if (auto* image = dynamic_cast<Image*>(component)) {
            if (painter_)
                painter_->sprite(rect, image->sprite.name, image->color,
                                 sliderFill ? 1.0f : image->fillAmount());
            // An image that belongs to a button takes presses for it even when fully transparent.
            // One without a button is recorded, with a null button, only when opaque enough, and
            // then blocks what lies beneath it.
            Button* owner = object.getComponentInParent<Button>();
            if (owner || image->color.a >= kBlocksAbove)
                hits_.push_back({rect, Ref<Button>(owner)});
        } else if (auto* button = dynamic_cast<Button*>(component)) {
            hits_.push_back({rect, Ref<Button>(button)});
        } else if (auto* text = dynamic_cast<Text*>(component); text && painter_) {
            float pixels = static_cast<float>(text->fontSize) * canvasScale * affine.scale.y;
            painter_->text(rect, text->text, pixels, text->lineSpacing, text->color, rasterScale_,
                           componentKey(*text));
        } else if (auto* slider = dynamic_cast<Slider*>(component); slider && painter_) {
            // A slider with children is drawn by them; only a bare one gets this plain track and
            // fill.
            if (object.childCount() > 0) continue;
            painter_->fill(rect, kTrack);
            Rect fill = rect;
            fill.max.x = rect.min.x + (rect.max.x - rect.min.x) * sliderFraction(*slider);
            painter_->fill(fill, kFill);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(component);
                   particles && painter_ && particles->space == ParticleSpace::Screen) {
            drawParticles(*particles);
        }
    }
}

// Reads `painter_` unchecked, so callers test it first.
void UiPass::drawParticles(const ParticleSystem& system) {
    const float scale = system.unitScale() * 0.5f;
    for (const Particle& p : system.particles()) {
        float r = system.sizeOf(p) * scale;
        glm::vec2 c(p.position);
        painter_->batch().quad({glm::vec3(c.x - r, c.y - r, 0), glm::vec3(c.x + r, c.y - r, 0),
                                glm::vec3(c.x + r, c.y + r, 0), glm::vec3(c.x - r, c.y + r, 0)},
                               {0, 0}, {1, 1}, p.color, painter_->textures().white(),
                               QuadMode::Spot);
    }
}

Button* UiPass::buttonAt(glm::vec2 point) const {
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        if (!it->rect.contains(point)) continue;
        // The topmost area under the point decides alone: if it has no button, or an inactive one,
        // nothing beneath is tried.
        Button* button = it->button.get();
        return button && button->object().activeInHierarchy() ? button : nullptr;
    }
    return nullptr;
}

}  // namespace pw
