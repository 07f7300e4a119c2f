// The HUD's side of the character shop: the unlock buttons and the two ways to unlock.

#include <string>

#include "ads/facade/QVRGlobal.h"
#include "engine/core/ClampedSum.h"
#include "engine/core/Runtime.h"
#include "shell/HudWidgets.h"
#include "shell/RewardedAdvert.h"
#include "shell/canvasManager.h"
#include "shell/shopScript.h"

namespace pw {
namespace {

constexpr int kUnlockPrice = 500;

}  // namespace

void canvasManager::UpdateUnlock(bool isUnlock) {
    setShown(unlockBtn, !isUnlock);
    setShown(videoUnlockBtn, !isUnlock);
}

// The slot selected in the shop, or null when the shop has no such slot.
shopScript* canvasManager::selectedSlot() const {
    SceneObject* parent = shopParent.get();
    if (!parent || charIndex < 0 || static_cast<std::size_t>(charIndex) >= parent->childCount()) {
        return nullptr;
    }
    return parent->child(static_cast<std::size_t>(charIndex))->getComponent<shopScript>();
}

bool canvasManager::selectedUnlocked() const {
    return runtime().store().getInt(std::to_string(clampedSum(charIndex, 1)), 0) != 0;
}

void canvasManager::UnlockRandom() {
    if (selectedUnlocked()) return;
    if (coins < kUnlockPrice) {
        QVRGlobal::ShowToast("Not enough coin");
        return;
    }
    shopScript* slot = selectedSlot();
    if (!slot) return;
    slot->BuyButton();
    coins -= kUnlockPrice;
    runtime().store().setInt("coins", coins);
    CoinUpdate();
    UpdateUnlock(true);
}

void canvasManager::VideoUnlock() {
    playRewardedAd(whileAlive(this, [](canvasManager& hud) { hud.unlockSelectedByAdvert(); }));
}

// Unlocks the slot selected when the advert completes, which may differ from the one selected
// when it was requested.
void canvasManager::unlockSelectedByAdvert() {
    if (selectedUnlocked()) return;
    shopScript* slot = selectedSlot();
    if (!slot) return;
    slot->BuyButton();
    UpdateUnlock(true);
}

}  // namespace pw
