// The HUD's ad-backed rewards after a won level. Only a granted advert grants anything. The grant
// acts on the HUD that asked while its scene lives; once that scene is gone the advert still pays
// its coins, and nothing else happens.

#include <string>

#include "ads/facade/QVRGlobal.h"
#include "engine/core/ClampedSum.h"
#include "engine/core/Runtime.h"
#include "race/PlayerScript.h"
#include "shell/HudWidgets.h"
#include "shell/RewardedAdvert.h"
#include "shell/canvasManager.h"

namespace pw {
namespace {

constexpr int kPlainReward = 10;
constexpr int kAdvertReward = 20;
constexpr int kGift = 150;

// A grant that runs `grant` on the HUD that asked while it lives, and otherwise only pays the
// advert's `coins` where the balance is kept now.
template <class Grant>
Callback grantOrPay(canvasManager& hud, int coins, Grant grant) {
    return [self = Ref<canvasManager>(&hud), coins, grant] {
        canvasManager* asked = self.get();
        if (asked) {
            grant(*asked);
        } else {
            canvasManager::payLate(coins);
        }
    };
}

}  // namespace

// The HUD in charge holds the balance once it has read it; before that (or with none) the store
// does, and the next HUD reads it from there.
void canvasManager::payLate(int amount) {
    if (amount == 0) return;
    canvasManager* live = Instance.get();
    if (live && live->balanceRead_) {
        live->coins = clampedSum(live->coins, amount);
        live->CoinUpdate();
        return;
    }
    if (Runtime* rt = Runtime::current()) {
        SettingsStore& store = rt->store();
        store.setInt("coins", clampedSum(store.getInt("coins", kStartingCoins), amount));
    }
}

void canvasManager::WinCoinX2() {
    PlayerScript* player = runner();
    const int reward = player ? player->rewardCoin : 0;
    QVRGlobal::StartAds().CallAds(
        "v", grantOrPay(*this, reward, [](canvasManager& hud) { hud.grantDoubleCoins(); }), {});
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
    playRewardedAd(grantOrPay(*this, 0, [](canvasManager& hud) { hud.NextLevel(); }));
}

void canvasManager::RewardX2() {
    playRewardedAd(grantOrPay(*this, kAdvertReward, [](canvasManager& hud) {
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
