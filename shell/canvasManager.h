#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/LiveInstance.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "shell/ParticleControlScript.h"

namespace pw {

class PlayerScript;
class shopScript;

// The HUD of a level: coins, level strip and panels; level flow between scenes; the ad-backed
// rewards, the character shop's unlocks and the speed upgrades.
class canvasManager : public Component {
  public:
    static LiveInstance<canvasManager> Instance;
    static bool firstGame;
    static int charIndex;

    ObjectRef winPanel;
    ObjectRef LoosePanel;
    ObjectRef gamepanel;
    ObjectRef coinReachPos;  // the coin counter the win effect's coins fly to
    Ref<ParticleControlScript> pS;
    Ref<Text> levelText;
    Ref<Text> coinText;
    Ref<Text> CoinShopText;
    Ref<Text> noText;
    ObjectRef shopParent;
    ObjectRef unlockBtn;
    ObjectRef videoUnlockBtn;
    std::vector<Sprite> charIcons;
    int coins = 0;
    int coinsNo = 0;
    ObjectRef winx2Btn;
    ObjectRef speedupBtnPrice;
    ObjectRef speedupBtnAd;
    ObjectRef speedupBtnMax;
    Ref<Text> speedlevel;
    ObjectRef tips;
    std::vector<ObjectRef> levels;
    std::vector<Ref<Image>> levelbgs;
    std::vector<Ref<Text>> levelnums;
    std::vector<Sprite> levelsprites;  // [0] passed, [1] upcoming, [2] current
    ObjectRef pausePanel;
    ObjectRef rewardPanel;
    ObjectRef contactUs;

    // Level flow.
    void CoinUpdate();
    void RetryMethod();
    void NextLevel();
    void loopmethod();
    void FailMethod();
    void WinMethod();
    void Win();
    void playButton();
    void Pause(bool enabel);
    void CloseTips();
    // Ad-backed rewards.
    void WinCoinX2();
    void NextLevelByAd();
    void RewardX2();
    void Reward();
    void RewardButton();
    void Showins();
    // Character shop.
    void UpdateUnlock(bool isUnlock);
    void UnlockRandom();
    void VideoUnlock();
    // Speed upgrades.
    void SpeedUp();

    // Coins an advert granted once the scene of the HUD that asked for it is gone.
    static void payLate(int amount);
    int level() const { return levelNo; }
    int speedLevel() const { return speedupLevel; }

    static void fields(FieldTable<canvasManager>& t) {
        t.field("winPanel", &canvasManager::winPanel)
            .field("LoosePanel", &canvasManager::LoosePanel)
            .field("gamepanel", &canvasManager::gamepanel)
            .field("coinReachPos", &canvasManager::coinReachPos)
            .field("pS", &canvasManager::pS)
            .field("levelText", &canvasManager::levelText)
            .field("coinText", &canvasManager::coinText)
            .field("CoinShopText", &canvasManager::CoinShopText)
            .field("noText", &canvasManager::noText)
            .field("shopParent", &canvasManager::shopParent)
            .field("unlockBtn", &canvasManager::unlockBtn)
            .field("videoUnlockBtn", &canvasManager::videoUnlockBtn)
            .field("charIcons", &canvasManager::charIcons)
            .field("coins", &canvasManager::coins)
            .field("coinsNo", &canvasManager::coinsNo)
            .field("winx2Btn", &canvasManager::winx2Btn)
            .field("speedupBtnPrice", &canvasManager::speedupBtnPrice)
            .field("speedupBtnAd", &canvasManager::speedupBtnAd)
            .field("speedupBtnMax", &canvasManager::speedupBtnMax)
            .field("speedlevel", &canvasManager::speedlevel)
            .field("tips", &canvasManager::tips)
            .field("levels", &canvasManager::levels)
            .field("levelbgs", &canvasManager::levelbgs)
            .field("levelnums", &canvasManager::levelnums)
            .field("levelsprites", &canvasManager::levelsprites)
            .field("pausePanel", &canvasManager::pausePanel)
            .field("rewardPanel", &canvasManager::rewardPanel)
            .field("contactUs", &canvasManager::contactUs);
    }

  protected:
    void onCreate() override;
    void onFirstRun() override;
    void onFrame() override;

  private:
    static constexpr int kSpeedPrice = 1000;
    static constexpr int kStartingCoins = 100;

    // After the level manager (order 0), so that its runner is known when the HUD starts up.
    int runOrder() const override { return 1; }
    void exposeCalls();
    // The level's runner, or null when the scene has no level manager or runner.
    PlayerScript* runner() const;
    void layOutStrip();
    void showSpeedMax();
    shopScript* selectedSlot() const;
    // The stored unlock of the selected slot is set.
    bool selectedUnlocked() const;
    void grantDoubleCoins();
    void grantSpeedLevel();
    void unlockSelectedByAdvert();
    // With the win or the lose panel up, the level that its buttons go to (the next, the same)
    // is built ahead, so that going there takes no long frame.
    void prepareEndPanelLoad();

    int levelNo = 0;
    int levelShowNo = 1;
    int speedupLevel = 0;
    int speedupMaxLevel = 50;
    bool isReward = false;
    bool balanceRead_ = false;  // coins holds the balance (read from the store at the start)
    bool loadPrepared_ = false;
};

}  // namespace pw
