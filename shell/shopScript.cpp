/*
 * Runs one slot of the character shop, from its saved unlock to its selection. At start the slot
 * reads its unlock from the store and its icon from the HUD. Selecting clears the selection marker
 * of all slots under the same parent, then marks this one and tells the HUD which unlock buttons
 * to show. Buying records the unlock and then goes through the same selection, which puts the
 * character in use.
 */
#include "shell/shopScript.h"

#include <string>

#include "engine/core/Runtime.h"
#include "race/GameManager.h"
#include "shell/HudWidgets.h"
#include "shell/canvasManager.h"

namespace pw {
namespace {

constexpr std::size_t kUnlockedMarker = 0;
constexpr std::size_t kSelectionMarker = 1;
constexpr std::size_t kIcon = 2;

}  // namespace

void shopScript::onCreate() {
    expose("SelectButton", &shopScript::SelectButton);
    expose("DeactiveScene", &shopScript::DeactiveScene);
    expose("BuyButton", &shopScript::BuyButton);
}

// Gives null for a child the slot does not have, so show quietly skips a missing marker.
SceneObject* shopScript::part(std::size_t index) const {
    return index < object().childCount() ? object().child(index) : nullptr;
}

void shopScript::show(std::size_t index, bool shown) const {
    if (SceneObject* o = part(index)) o->setActive(shown);
}

// The slot's name is its unlock key; the level manager's character in use is selected.
void shopScript::onFirstRun() {
    const int index = object().siblingIndex();
    if (runtime().store().getInt(object().name(), 0) == 1) {
        isUnlocked = true;
        show(kUnlockedMarker, true);
    }
    GameManager* manager = GameManager::Instance.get();
    if (manager && manager->playerCharNo == index) show(kSelectionMarker, true);
    SceneObject* icon = part(kIcon);
    charimage = icon ? icon->getComponent<Image>() : nullptr;
    canvasManager* hud = canvasManager::Instance.get();
    // The cast turns a negative index into a huge one, so this single comparison rejects both ends
    // of the range.
    if (charimage && hud && static_cast<std::size_t>(index) < hud->charIcons.size()) {
        charimage->sprite = hud->charIcons[static_cast<std::size_t>(index)];
    }
}

// Only an unlocked selection becomes the character in use.
void shopScript::SelectButton() {
    const int index = object().siblingIndex();
    if (SceneObject* parent = object().parent()) {
        for (std::size_t i = 0; i < parent->childCount(); ++i) {
            if (auto* slot = parent->child(i)->getComponent<shopScript>()) slot->DeactiveScene();
        }
    }
    // Comes after the loop, which also clears this slot's own marker.
    show(kSelectionMarker, true);
    if (isUnlocked) {
        GameManager* manager = GameManager::Instance.get();
        if (manager) manager->playerCharNo = index;
        runtime().store().setInt("charno", index);
        if (manager) manager->ChangeCharacter();
    }
    // Moves for a locked slot too, because the HUD's unlock methods act on the slot at charIndex.
    canvasManager::charIndex = index;
    if (canvasManager* hud = canvasManager::Instance.get()) hud->UpdateUnlock(isUnlocked);
}

void shopScript::DeactiveScene() {
    show(kSelectionMarker, false);
}

void shopScript::BuyButton() {
    // Has to be set before SelectButton, which would otherwise treat the slot as locked and not
    // put the character in use.
    isUnlocked = true;
    runtime().store().setInt(object().name(), 1);
    show(kUnlockedMarker, true);
    show(kSelectionMarker, true);
    SelectButton();
}

}  // namespace pw
