// The HUD's side of the character shop: the unlock buttons and the two ways to unlock.

#include "shell/HudWidgets.h"
#include "shell/canvasManager.h"

namespace pw {

void canvasManager::UpdateUnlock(bool isUnlock) {
    setShown(unlockBtn, !isUnlock);
    setShown(videoUnlockBtn, !isUnlock);
}

}  // namespace pw
