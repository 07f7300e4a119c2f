/*
 * Looks up the runner's active look each frame and repaints only when it differs from the one held
 * in shownLook_. A repaint copies the look's material colour to the image and text on this object,
 * then picks a dark or white shade for the label.
 */
#include "shell/PlayerLookTint.h"

#include "engine/core/SceneObject.h"
#include "engine/media/Material.h"
#include "engine/ui/Image.h"
#include "race/GameManager.h"
#include "race/PlayerScript.h"

namespace pw {
namespace {

// The active child of the runner's looks; null without a level manager or runner.
SceneObject* activeLook() {
    GameManager* manager = GameManager::Instance.get();
    PlayerScript* runner = manager ? manager->player.get() : nullptr;
    SceneObject* looks = runner ? runner->CharactersParent.get() : nullptr;
    if (!looks) return nullptr;
    for (std::size_t i = 0; i < looks->childCount(); ++i) {
        if (looks->child(i)->activeSelf()) return looks->child(i);
    }
    return nullptr;
}

// Relative luminance of a colour's channels as given (they are display colours).
float luminance(const Color& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

}  // namespace

void PlayerLookTint::onFrame() {
    SceneObject* look = activeLook();
    if (!look || ObjectRef(*look) == shownLook_) return;
    const Material* material = look->getComponent<Material>();
    if (!material) return;
    // Recorded only after a material is found, so a look without one is tried again next frame.
    shownLook_ = ObjectRef(*look);
    const Color colour = material->color;
    if (auto* image = object().getComponent<Image>()) {
        // The image keeps its own alpha; only the colour channels follow the look.
        image->color = {colour.r, colour.g, colour.b, image->color.a};
    }
    if (auto* text = object().getComponent<Text>()) {
        text->color = {colour.r, colour.g, colour.b, text->color.a};
    }
    if (Text* over = label.get()) {
        // Pure green has luminance 0.7152 and gets the dark 0.08; pure red, at 0.2126, gets white.
        const float shade = luminance(colour) > 0.55f ? 0.08f : 1.0f;
        over->color = {shade, shade, shade, over->color.a};
    }
}

}  // namespace pw
