// The HUD's level flow: coin labels, panels, pause, and moving between level scenes.

#include <glm/vec3.hpp>
#include <string>

#include "ads/facade/QVRGlobal.h"
#include "engine/core/ClampedSum.h"
#include "engine/core/Runtime.h"
#include "race/GameManager.h"
#include "race/Levels.h"
#include "shell/AudioManager.h"
#include "shell/HudWidgets.h"
#include "shell/canvasManager.h"

namespace pw {

// Saves the balance as well as showing it, so a caller that has changed coins needs no store write
// of its own. It must not run before onFirstRun has read the balance, or the stored one would be
// overwritten.
void canvasManager::CoinUpdate() {
    const std::string text = std::to_string(coins);
    setLabel(coinText, text);
    setLabel(CoinShopText, text);
    runtime().store().setInt("coins", coins);
}

void canvasManager::RetryMethod() {
    runtime().requestSceneLoad(levelNo);
}

void canvasManager::prepareEndPanelLoad() {
    // onFrame calls this every frame; the flag limits it to one preparation per HUD.
    if (loadPrepared_) return;
    const SceneObject* won = winPanel.get();
    const SceneObject* lost = LoosePanel.get();
    if (won && won->activeInHierarchy()) {
        // Must wrap the same way as NextLevel, or the level built ahead would not be the one
        // requested.
        runtime().prepareSceneLoad(levelNo + 1 > kLastLevel ? kFirstLevel : levelNo + 1);
        loadPrepared_ = true;
    } else if (lost && lost->activeInHierarchy()) {
        runtime().prepareSceneLoad(levelNo);
        loadPrepared_ = true;
    }
}

void canvasManager::NextLevel() {
    // After kLastLevel the scene number wraps to kFirstLevel, while the shown number keeps
    // counting up, so the two drift apart once the levels repeat.
    levelNo = levelNo + 1 > kLastLevel ? kFirstLevel : levelNo + 1;
    levelShowNo = clampedSum(levelShowNo, 1);
    SettingsStore& store = runtime().store();
    // Both numbers are stored before the load is requested, because the next scene's HUD reads
    // "levelshow" back when it starts.
    store.setInt("level", levelNo);
    store.setInt("levelshow", levelShowNo);
    runtime().requestSceneLoad(levelNo);
}

void canvasManager::loopmethod() {
    levelNo = 1;
    levelShowNo = clampedSum(levelShowNo, 1);
    SettingsStore& store = runtime().store();
    store.setInt("level", 1);
    store.setInt("levelshow", levelShowNo);
    runtime().requestSceneLoad(1);
}

void canvasManager::FailMethod() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Pause("bg");
    setShown(gamepanel, false);
    setShown(LoosePanel, true);
}

// The coins burst from the screen's middle (integer halves of its size) to the coin counter.
void canvasManager::WinMethod() {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Pause("bg");
    if (ParticleControlScript* effect = pS.get()) {
        effect->coinsCount = coinsNo;
        const Platform& screen = runtime().platform();
        const glm::vec3 centre(static_cast<float>(screen.screenWidth / 2),
                               static_cast<float>(screen.screenHeight / 2), 0.0f);
        effect->PlayControlledParticles(centre, coinReachPos);
    }
    setShown(gamepanel, false);
    setShown(winPanel, true);
}

void canvasManager::Win() {
    // On the last level of a group of three the move to the next level is left to the reward
    // panel's buttons, since Reward and a granted RewardX2 both end in NextLevel.
    if (!isReward) {
        NextLevel();
        return;
    }
    setShown(winPanel, false);
    setShown(rewardPanel, true);
}

void canvasManager::playButton() {
    QVRGlobal::StartAds().CallAds("cf", {}, {});
    if (GameManager* manager = GameManager::Instance.get()) manager->startGame = true;
}

void canvasManager::Pause(bool enabel) {
    setShown(pausePanel, enabel);
    // Resuming sets the scale to 1 whatever it was before the pause.
    runtime().time().setTimeScale(enabel ? 0.0 : 1.0);
}

void canvasManager::CloseTips() {
    setShown(tips, false);
}

}  // namespace pw
