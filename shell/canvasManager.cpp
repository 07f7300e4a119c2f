// The HUD's registration and level start-up.

#include "shell/canvasManager.h"

#include <string>

#include "ads/facade/QVRGlobal.h"
#include "engine/core/ClampedSum.h"
#include "engine/core/Runtime.h"
#include "race/GameManager.h"
#include "race/PlayerScript.h"
#include "shell/AndroidInterface.h"
#include "shell/AudioManager.h"
#include "shell/HudWidgets.h"

namespace pw {

LiveInstance<canvasManager> canvasManager::Instance;
// Static, so it outlives the HUD of each scene: the host hears of the game start from the first
// HUD created, not after each level load.
bool canvasManager::firstGame = false;
int canvasManager::charIndex = 0;

void canvasManager::exposeCalls() {
    expose("playButton", &canvasManager::playButton);
    // Pause is exposed through a lambda because its argument has to be checked first: anything but
    // an int of 0 or 1 is logged and leaves the pause state as it was.
    expose("Pause", [this](const CallArg& arg) {
        const int* on = std::get_if<int>(&arg);
        if (!on || (*on != 0 && *on != 1)) {
            logLine("canvasManager: Pause takes the number 1 or 0");
            return;
        }
        Pause(*on == 1);
    });
    expose("RetryMethod", &canvasManager::RetryMethod);
    expose("NextLevel", &canvasManager::NextLevel);
    expose("loopmethod", &canvasManager::loopmethod);
    expose("Win", &canvasManager::Win);
    expose("WinCoinX2", &canvasManager::WinCoinX2);
    expose("NextLevelByAd", &canvasManager::NextLevelByAd);
    expose("RewardX2", &canvasManager::RewardX2);
    expose("Reward", &canvasManager::Reward);
    expose("RewardButton", &canvasManager::RewardButton);
    expose("Showins", &canvasManager::Showins);
    expose("SpeedUp", &canvasManager::SpeedUp);
    expose("UnlockRandom", &canvasManager::UnlockRandom);
    expose("VideoUnlock", &canvasManager::VideoUnlock);
    expose("CloseTips", &canvasManager::CloseTips);
    expose("CoinUpdate", &canvasManager::CoinUpdate);
    expose("FailMethod", &canvasManager::FailMethod);
    expose("WinMethod", &canvasManager::WinMethod);
}

void canvasManager::onCreate() {
    exposeCalls();
    // A HUD created while another is registered and alive does not take its place.
    if (!Instance) Instance.set(this);
    if (!firstGame) {
        firstGame = true;
        if (AndroidInterface* host = AndroidInterface::Instance()) host->GameStart();
    }
    setShown(contactUs, AndroidInterface::contactUsControl);
}

PlayerScript* canvasManager::runner() const {
    GameManager* manager = GameManager::Instance.get();
    return manager ? manager->player.get() : nullptr;
}

void canvasManager::onFirstRun() {
    SettingsStore& store = runtime().store();
    QVRGlobal::StartAds().CallAds("sf", {}, {});
    const int speed = store.getInt("speed", 0);
    setLabel(speedlevel, "Level" + std::to_string(speed));
    if (speed > 0) {
        speedupLevel = speed;
        if (PlayerScript* player = runner()) player->SpeedUp(speed);
    }
    // Selecting a locked slot moves charIndex but leaves "charno" alone, so reading it back here
    // drops a locked selection when a level starts.
    charIndex = store.getInt("charno", 0);
    const Scene* scene = runtime().activeScene();
    levelNo = scene ? scene->buildIndex : 0;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play("bg");
    levelShowNo = store.getInt("levelshow", 1);
    coins = store.getInt("coins", kStartingCoins);
    // Set only after coins is read: until then payLate adds to the stored balance, which the line
    // above picks up, and from here on it adds to coins.
    balanceRead_ = true;
    CoinUpdate();
    setShown(speedupBtnPrice, coins >= kSpeedPrice);
    setShown(speedupBtnAd, coins < kSpeedPrice);
    layOutStrip();
    // Unlock keys are 1-based, so charIndex 0 looks up the key "1".
    UpdateUnlock(store.getInt(std::to_string(clampedSum(charIndex, 1)), 0) == 1);
    if (speed >= speedupMaxLevel) showSpeedMax();
}

// The three markers of the level's group of three: passed, current and upcoming levels.
void canvasManager::layOutStrip() {
    // Integer division finds the group: level 5 gives (4 / 3) * 3 = 3, so the markers read 4, 5
    // and 6.
    const int groupStart = ((levelNo - 1) / 3) * 3;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int n = groupStart + 1 + static_cast<int>(i);
        if (SceneObject* marker = levels[i].get()) {
            marker->transform().localScale = glm::vec3(n == levelNo ? 1.0f : 0.85f);
        }
        if (i < levelbgs.size() && levelbgs[i] && levelsprites.size() > 2) {
            // On level 5, marker 4 gets sprite 0, marker 5 sprite 2 and marker 6 sprite 1.
            levelbgs[i]->sprite = levelsprites[levelNo < n ? 1 : levelNo == n ? 2 : 0];
        }
        if (i < levelnums.size()) setLabel(levelnums[i], std::to_string(n));
    }
    // True for levels 3, 6, 9 and so on, where Win opens the reward panel instead of going
    // straight to the next level.
    isReward = levelNo == groupStart + 3;
}

}  // namespace pw
