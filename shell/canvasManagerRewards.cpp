// The HUD's ad-backed rewards after a won level. Only a granted advert grants anything; the
// grant acts on the HUD that asked, and on nothing once that HUD's scene is gone.

#include <string>

#include "ads/facade/QVRGlobal.h"
#include "engine/core/Runtime.h"
#include "race/PlayerScript.h"
#include "engine/core/ClampedSum.h"
#include "shell/HudWidgets.h"
#include "shell/RewardedAdvert.h"
#include "shell/canvasManager.h"

namespace pw {
namespace {

constexpr int kPlainReward = 10;
constexpr int kAdvertReward = 20;
constexpr int kGift = 150;

}  // namespace

void canvasManager::WinCoinX2() {
    QVRGlobal::StartAds().CallAds(
        "v", whileAlive(this, [](canvasManager& hud) { hud.grantDoubleCoins(); }), {});
}

// The race has paid the finish reward once already; the doubling pays it again.
void canvasManager::grantDoubleCoins() {
    PlayerScript* player = runner();
    const int reward = player ? player->rewardCoin : 0;
    setShown(winx2Btn, false);
    setLabel(noText, "+" + std::to_string(2LL * reward));
    coins = clampedSum(coins, reward);
    runtime().store().setInt("coins", coins);
}

void canvasManager::NextLevelByAd() {
    playRewardedAd(whileAlive(this, [](canvasManager& hud) { hud.NextLevel(); }));
}

void canvasManager::RewardX2() {
    playRewardedAd(whileAlive(this, [](canvasManager& hud) {
        hud.coins = clampedSum(hud.coins, kAdvertReward);
        hud.runtime().store().setInt("coins", hud.coins);
        hud.NextLevel();
    }));
}

void canvasManager::Reward() {
    coins = clampedSum(coins, kPlainReward);
    runtime().store().setInt("coins", coins);
    NextLevel();
}

void canvasManager::RewardButton() {
    coins = clampedSum(coins, kGift);
    CoinUpdate();
}

void canvasManager::Showins() {}

}  // namespace pw
