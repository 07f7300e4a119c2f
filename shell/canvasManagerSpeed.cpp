// The HUD's speed upgrades: one running-speed level for coins or for an advert, up to the top.

#include <string>

#include "engine/core/Runtime.h"
#include "race/PlayerScript.h"
#include "shell/HudWidgets.h"
#include "shell/RewardedAdvert.h"
#include "shell/canvasManager.h"

namespace pw {
namespace {

constexpr double kTipsSeconds = 1.0;

}  // namespace

// Below the top level the button offers what the balance allows; at the top it stays at max.
// An end panel that is up gets its load prepared.
void canvasManager::onFrame() {
    prepareEndPanelLoad();
    if (speedupLevel >= speedupMaxLevel) return;
    setShown(speedupBtnPrice, coins >= kSpeedPrice);
    setShown(speedupBtnAd, coins < kSpeedPrice);
}

void canvasManager::showSpeedMax() {
    setShown(speedupBtnPrice, false);
    setShown(speedupBtnAd, false);
    setShown(speedupBtnMax, true);
}

// The runner stores the level it is given; the caption shows the level before an advert.
void canvasManager::SpeedUp() {
    speedupLevel = runtime().store().getInt("speed", 0);
    if (speedupLevel >= speedupMaxLevel) return;
    if (coins < kSpeedPrice) {
        playRewardedAd(whileAlive(this, [](canvasManager& hud) { hud.grantSpeedLevel(); }));
    } else {
        coins -= kSpeedPrice;
        CoinUpdate();
        ++speedupLevel;
        if (PlayerScript* player = runner()) player->SpeedUp(speedupLevel);
        if (speedupLevel >= speedupMaxLevel) showSpeedMax();
    }
    setLabel(speedlevel, "Level" + std::to_string(speedupLevel));
}

// An advert still playing when the top level was bought with coins grants nothing more.
void canvasManager::grantSpeedLevel() {
    if (speedupLevel >= speedupMaxLevel) return;
    ++speedupLevel;
    setLabel(speedlevel, "Level" + std::to_string(speedupLevel));
    if (PlayerScript* player = runner()) player->SpeedUp(speedupLevel);
    if (speedupLevel >= speedupMaxLevel) showSpeedMax();
    setShown(tips, true);
    callLater("CloseTips", kTipsSeconds);
}

}  // namespace pw
