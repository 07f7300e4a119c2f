// The HUD's speed upgrades: one running-speed level for coins or for an advert, up to the top.

#include "shell/HudWidgets.h"
#include "shell/canvasManager.h"

namespace pw {

// Below the top level the button offers what the balance allows; at the top it stays at max.
void canvasManager::onFrame() {
    if (speedupLevel >= speedupMaxLevel) return;
    setShown(speedupBtnPrice, coins >= kSpeedPrice);
    setShown(speedupBtnAd, coins < kSpeedPrice);
}

void canvasManager::showSpeedMax() {
    setShown(speedupBtnPrice, false);
    setShown(speedupBtnAd, false);
    setShown(speedupBtnMax, true);
}

}  // namespace pw
