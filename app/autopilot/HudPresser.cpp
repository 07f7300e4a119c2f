#include "app/autopilot/HudPresser.h"

#include "app/ButtonLookup.h"
#include "engine/assets/JsonInput.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/canvasManager.h"

namespace pw {
namespace {

// Seconds a person takes to press the next button, and waits for an advert's reward.
constexpr float kThinkMin = 0.5f, kThinkMax = 1.2f;
constexpr double kAdvertWait = 8.0;
// Won levels between purchases (a new player tries both kinds of purchase on the first levels),
// the losses of one level before skipping it, and the prices the player knows from the shop.
constexpr int kShopEvery = 3;
constexpr int kFirstPurchases = 2;
constexpr int kSkipAfterLosses = 2;
constexpr int kCharacterPrice = 500;

}  // namespace

HudPresser::HudPresser(Runtime& runtime, Random& random)
    : rt_(runtime), random_(random), adverts_(runtime) {}

void HudPresser::beforeFrame() {
    canvasManager* hud = canvasManager::Instance.get();
    if (!hud) return;
    if (!(Ref<canvasManager>(hud) == hud_)) startLevel(*hud);
    const double now = rt_.time().realTime();
    // An advert over the game is closed before anything else is pressed.
    if (const CoveringAdverts::Advert* advert = adverts_.onScreen();
        advert && pending_ != advert->closeButton) {
        think(advert->closeButton, now);
    }
    if (!pending_.empty()) {
        if (now < dueAt_) return;
        press(pending_, now);
        pending_.clear();
        return;
    }
    if (Choice next = choose(now)) think(*next, now);
}

void HudPresser::think(const std::string& button, double now) {
    pending_ = button;
    dueAt_ = now + random_.range(kThinkMin, kThinkMax);
}

// A retry keeps the count of losses on the level; any other level starts it again.
void HudPresser::startLevel(canvasManager& hud) {
    hud_ = &hud;
    objects_.clear();
    pending_.clear();
    won_ = lost_ = doubled_ = skipped_ = false;
    shopped_ = slotChosen_ = unlockPressed_ = false;
    const Scene* scene = rt_.activeScene();
    int level = scene ? scene->buildIndex : -1;
    if (level != level_) lossesHere_ = 0;
    level_ = level;
}

HudPresser::Choice HudPresser::choose(double now) {
    if (shown("PausePanel")) return "ResumeButton";
    if (shown("RewardPanel")) return "RewardButton";
    if (shown("WinPanel")) return onWinPanel(now);
    if (shown("LosePanel")) return onLosePanel(now);
    if (shown("ShopPanel")) return inShop();
    if (shown("PlayButton")) return onStartMenu(now);
    return std::nullopt;
}

HudPresser::Choice HudPresser::onWinPanel(double now) {
    if (!won_) {
        won_ = true;
        ++winsSinceShopping_;
    }
    if (!doubled_ && shown("DoubleCoinsButton")) {
        doubled_ = true;
        return "DoubleCoinsButton";
    }
    // The doubling hides its button once the advert's reward is granted.
    if (shown("DoubleCoinsButton") && now < waitUntil_) return std::nullopt;
    return "ContinueButton";
}

HudPresser::Choice HudPresser::onLosePanel(double now) {
    if (!lost_) {
        lost_ = true;
        ++lossesHere_;
    }
    if (lossesHere_ >= kSkipAfterLosses && !skipped_ && shown("SkipLevelButton")) {
        skipped_ = true;
        return "SkipLevelButton";
    }
    // A granted skip loads the next level; until then, or when it fails, the level again.
    if (skipped_ && now < waitUntil_) return std::nullopt;
    return "RetryButton";
}

// Opened to buy: the first character whose unlocked marker is off, then its unlock button.
HudPresser::Choice HudPresser::inShop() {
    SceneObject* slots = object("ShopParent");
    if (shopped_ && !slotChosen_ && slots) {
        for (std::size_t i = 0; i < slots->childCount(); ++i) {
            SceneObject* slot = slots->child(i);
            SceneObject* unlocked = slot->child(0);
            if (unlocked && !unlocked->activeSelf()) {
                slotChosen_ = true;
                return "ShopParent/" + slot->name();
            }
        }
    }
    if (slotChosen_ && !unlockPressed_ && shown("UnlockButton")) {
        unlockPressed_ = true;
        winsSinceShopping_ = 0;
        ++purchases_;
        speedNext_ = true;
        return "UnlockButton";
    }
    return "CloseShopButton";
}

// Every few won levels, one purchase, speed and characters in turn, whichever is affordable.
HudPresser::Choice HudPresser::onStartMenu(double now) {
    int every = purchases_ < kFirstPurchases ? 1 : kShopEvery;
    if (winsSinceShopping_ >= every && !shopped_) {
        shopped_ = true;
        // The first speed level is worth an advert when the coins are short.
        const char* speed = shown("SpeedUpPrice")                   ? "SpeedUpPrice"
                            : purchases_ == 0 && shown("SpeedUpAd") ? "SpeedUpAd"
                                                                    : nullptr;
        bool character = coinsShown() >= kCharacterPrice && shown("ShopButton");
        if (speed && (speedNext_ || !character)) {
            winsSinceShopping_ = 0;
            ++purchases_;
            speedNext_ = false;
            return speed;
        }
        if (character) return "ShopButton";
    }
    // An advert-paid speed level is granted before the race starts.
    if (now < waitUntil_ && !shown("Tips")) return std::nullopt;
    return "PlayButton";
}

void HudPresser::press(const std::string& name, double now) {
    Button* button = findButton(rt_, name);
    if (!button || !button->click()) return;
    if (name == "DoubleCoinsButton" || name == "SkipLevelButton" || name == "SpeedUpAd") {
        waitUntil_ = now + kAdvertWait;
    }
}

bool HudPresser::shown(const std::string& name) {
    SceneObject* o = object(name);
    return o && o->activeInHierarchy();
}

SceneObject* HudPresser::object(const std::string& name) {
    auto it = objects_.find(name);
    if (it == objects_.end()) it = objects_.emplace(name, rt_.findAny(name)).first;
    return it->second.get();
}

// The balance as the coin counter shows it; 0 when it shows no number.
int HudPresser::coinsShown() {
    SceneObject* label = object("CoinText");
    Text* text = label ? label->getComponent<Text>() : nullptr;
    if (!text) return 0;
    return integerOfText<int>(text->text).value_or(0);
}

}  // namespace pw
