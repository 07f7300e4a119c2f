#include "tools/content/Hud.h"

#include "tools/content/Sprites.h"
#include "tools/content/UiJson.h"

namespace pw::content {
namespace {

const std::string kHud = "HUD";
const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk{0.22f, 0.18f, 0.30f, 1};
const Rgba kDim{0.02f, 0.03f, 0.10f, 0.62f};
// The start menu's lowest row sits above the banner strip that adverts put along the bottom
// of the screen (about a tenth of its height).
constexpr double kBannerClear = 180;

Json hudCall(const std::string& method) {
    return call(kHud, method);
}

// A modal panel: a dimmed screen and a card with a ribbon title; the caller fills the card
// (cardOf).
Json modal(const std::string& name, const std::string& title, double cardW, double cardH) {
    Json o = node(name, name);
    o["active"] = false;
    addComponent(o, stretchRect());
    Json dim = node("Dim");
    addComponent(dim, stretchRect());
    addComponent(dim, component("Image", {{"color", colour(kDim)}}));
    addChild(o, dim);
    Json& c = addChild(o, imageNode("Card", {0.5, 0.5, 0, -20, cardW, cardH}, "panel"));
    Json& ribbon = addChild(c, imageNode("Ribbon", {0.5, 1, 0, 10, 760, 170}, "ribbon"));
    addChild(ribbon, textNode("Title", {0.5, 0.5, 0, 18, 700, 120}, title,
                              title.size() > 12 ? 60 : 72, kWhite));
    return o;
}

Json& cardOf(Json& modalPanel) {
    return modalPanel["children"][1];
}

Json topBar() {
    Json bar = node("TopBar");
    addComponent(bar, uiRect({0.5, 1, 0, 0, 1080, 240, 0.5, 1}));
    Json& counter = addChild(bar, imageNode("CoinCounter", {0, 1, 30, -50, 320, 96, 0, 1}, "pill"));
    addChild(counter, imageNode("CoinIcon", {0, 0.5, 10, 0, 96, 96, 0, 0.5}, "icon_coin", kWhite,
                                "CoinIcon"));
    addChild(counter,
             textNode("CoinText", {0, 0.5, 200, 4, 200, 90}, "100", 56, kWhite, "CoinText"));
    Json& strip = addChild(bar, node("LevelStrip"));
    addComponent(strip, uiRect({0.5, 1, 0, -30, 560, 190, 0.5, 1}));
    addChild(strip, textNode("LevelText", {0.5, 1, 0, 0, 400, 60, 0.5, 1}, "LEVEL", 40, kWhite,
                             "LevelText"));
    addChild(strip, imageNode("Track", {0.5, 0, 0, 60, 360, 16}, "", {0.05f, 0.08f, 0.18f, 0.5f}));
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i);
        Json& marker =
            addChild(strip, imageNode("LevelMarker" + n, {0.5, 0, (i - 1) * 180.0, 65, 110, 110},
                                      "level_upcoming", kWhite, "LevelMarker" + n));
        addChild(marker, textNode("LevelNum" + n, {0.5, 0.5, 0, 3, 100, 80}, std::to_string(i + 1),
                                  48, kWhite, "LevelNum" + n));
    }
    addChild(bar, buttonNode("PauseButton", {1, 1, -30, -50, 130, 130, 1, 1}, "btn_round_blue",
                             {call(kHud, "Pause", 1)}, "", 0, "icon_pause"));
    Json& contact =
        addChild(bar, buttonNode("ContactUs", {1, 1, -30, -200, 130, 130, 1, 1}, "btn_round_blue",
                                 {}, "", 0, "icon_mail", "ContactUs"));
    contact["active"] = false;
    return bar;
}

Json noticeButton(const std::string& name, const Place& p, const std::string& type,
                  const std::string& caption) {
    Json b = buttonNode(name, p, "pill", {}, caption, 34);
    addComponent(
        b, component("QVRBtn", {{"channel", "NONE"}, {"btnType", type}, {"useType", "OGUI"}}));
    return b;
}

Json speedButtons() {
    Json box = node("SpeedUp");
    addComponent(box, uiRect({1, 0, -40, kBannerClear + 140, 380, 330, 1, 0}));
    addChild(box, textNode("SpeedLevelText", {0.5, 1, 0, 0, 380, 60, 0.5, 1}, "Level0", 44, kWhite,
                           "SpeedLevelText"));
    Place button{0.5, 0, 0, 0, 380, 150, 0.5, 0};
    Json& price =
        addChild(box, buttonNode("SpeedUpPrice", button, "btn_orange", {hudCall("SpeedUp")},
                                 "SPEED 1000", 46, "icon_speed", "SpeedUpPrice"));
    price["active"] = false;
    addChild(box, buttonNode("SpeedUpAd", button, "btn_green", {hudCall("SpeedUp")}, "SPEED FREE",
                             46, "icon_video", "SpeedUpAd"));
    Json& max = addChild(box, buttonNode("SpeedUpMax", button, "btn_grey", {hudCall("SpeedUp")},
                                         "MAX SPEED", 46, "icon_speed", "SpeedUpMax"));
    max["active"] = false;
    Json& tips =
        addChild(box, imageNode("Tips", {0.5, 1, 0, 70, 420, 96, 0.5, 0}, "pill", kWhite, "Tips"));
    tips["active"] = false;
    addChild(tips, textNode("Label", {0.5, 0.5, 0, 2, 400, 80}, "Faster! Speed up!", 40,
                            {1.0f, 0.9f, 0.3f, 1}));
    return box;
}

Json gamePanel() {
    Json panel = node("GamePanel", "GamePanel");
    addComponent(panel, stretchRect());
    addChild(panel, topBar());
    Json& menu = addChild(panel, node("StartMenu", "StartMenu"));
    addComponent(menu, stretchRect());
    addChild(menu, textNode("TitleShadow", {0.5, 0.72, 6, -8, 1000, 200}, "PLANKWAY", 150,
                            {0.1f, 0.15f, 0.35f, 0.6f}));
    addChild(menu, textNode("Title", {0.5, 0.72, 0, 0, 1000, 200}, "PLANKWAY", 150,
                            {1.0f, 0.85f, 0.2f, 1}));
    addChild(menu,
             textNode("Hint", {0.5, 0.64, 0, 0, 900, 80}, "Hold and drag to steer", 48, kWhite));
    addChild(menu,
             buttonNode("PlayButton", {0.5, 0.52, 0, 0, 600, 180}, "btn_green",
                        {hudCall("playButton"), call("HUD/GamePanel/StartMenu", "SetActive", 0)},
                        "PLAY", 88, "icon_play"));
    const double up = kBannerClear;
    addChild(menu,
             buttonNode("ShopButton", {0, 0, 40, up + 170, 150, 150, 0, 0}, "btn_round_purple",
                        {call("HUD/ShopPanel", "SetActive", 1)}, "", 0, "icon_shop"));
    addChild(menu, textNode("ShopCaption", {0, 0, 115, up + 140, 200, 50}, "SHOP", 36, kWhite));
    addChild(menu, buttonNode("GiftButton", {0, 0, 40, up + 390, 150, 150, 0, 0},
                              "btn_round_orange", {hudCall("RewardButton")}, "", 0, "icon_gift"));
    addChild(menu, textNode("GiftCaption", {0, 0, 115, up + 360, 200, 50}, "+150", 36, kWhite));
    addChild(menu, speedButtons());
    addChild(menu,
             noticeButton("PrivacyButton", {0.5, 0, -240, up + 40, 200, 72}, "PRIVACY", "Privacy"));
    addChild(menu, noticeButton("AgeButton", {0.5, 0, 240, up + 40, 200, 72}, "AGE", "Age 12+"));
    addChild(menu, noticeButton("MoreGamesButton", {0.5, 0, 0, up + 40, 250, 72}, "MORE_GAME",
                                "More games"));
    return panel;
}

Json winPanel() {
    Json panel = modal("WinPanel", "LEVEL COMPLETE!", 860, 1000);
    Json* card = &cardOf(panel);
    addChild(*card, imageNode("RewardCoin", {0.5, 0.5, -170, 170, 170, 170}, "icon_coin"));
    addChild(*card, textNode("NoText", {0.5, 0.5, 90, 170, 420, 170}, "+0", 110,
                             {0.95f, 0.55f, 0.1f, 1}, "NoText"));
    addChild(*card,
             buttonNode("DoubleCoinsButton", {0.5, 0.5, 0, -80, 560, 170}, "btn_green",
                        {hudCall("WinCoinX2")}, "x2 COINS", 64, "icon_video", "DoubleCoinsButton"));
    addChild(*card, buttonNode("ContinueButton", {0.5, 0.5, 0, -290, 480, 150}, "btn_blue",
                               {hudCall("Win")}, "CONTINUE", 56));
    return panel;
}

Json losePanel() {
    Json panel = modal("LosePanel", "OOPS!", 860, 900);
    Json* card = &cardOf(panel);
    addChild(*card,
             textNode("Message", {0.5, 0.5, 0, 170, 760, 120}, "The race is lost", 64, kInk));
    addChild(*card, buttonNode("RetryButton", {0.5, 0.5, 0, -20, 520, 170}, "btn_orange",
                               {hudCall("RetryMethod")}, "RETRY", 72));
    addChild(*card, buttonNode("SkipLevelButton", {0.5, 0.5, 0, -230, 520, 150}, "btn_green",
                               {hudCall("NextLevelByAd")}, "SKIP LEVEL", 52, "icon_video"));
    return panel;
}

Json rewardPanel() {
    Json panel = modal("RewardPanel", "BONUS!", 860, 1000);
    Json* card = &cardOf(panel);
    addChild(*card, imageNode("Gift", {0.5, 0.5, 0, 200, 220, 220}, "icon_gift"));
    addChild(*card,
             textNode("Message", {0.5, 0.5, 0, 40, 760, 100}, "Three levels in a row!", 56, kInk));
    addChild(*card, buttonNode("RewardX2Button", {0.5, 0.5, 0, -130, 560, 170}, "btn_green",
                               {hudCall("RewardX2")}, "+20 COINS", 64, "icon_video"));
    addChild(*card, buttonNode("RewardButton", {0.5, 0.5, 0, -330, 480, 150}, "btn_blue",
                               {hudCall("Reward")}, "+10 COINS", 56, "icon_coin"));
    return panel;
}

Json pausePanel() {
    Json panel = modal("PausePanel", "PAUSED", 800, 760);
    Json* card = &cardOf(panel);
    addChild(*card, buttonNode("ResumeButton", {0.5, 0.5, 0, 60, 520, 170}, "btn_green",
                               {call(kHud, "Pause", 0)}, "RESUME", 72, "icon_play"));
    addChild(*card, buttonNode("LoopButton", {0.5, 0.5, 0, -150, 600, 150}, "btn_purple",
                               {hudCall("loopmethod")}, "BACK TO LEVEL 1", 48));
    return panel;
}

// Slot "N" of the shop: unlocked marker, selection marker and the character's icon.
Json shopSlot(int index) {
    double col = index % 4, row = index / 4;
    Place at{0.5, 0.5, (col - 1.5) * 235, 110 - row * 300, 220, 260};
    const std::string name = std::to_string(index + 1);
    Json slot = imageNode(name, at, "slot_locked");
    addComponent(
        slot,
        component("Button", {{"onClick", Json::array({call("HUD/ShopPanel/Card/ShopParent/" + name,
                                                           "SelectButton")})}}));
    addComponent(slot, component("shopScript"));
    Json& unlocked =
        addChild(slot, imageNode("Unlocked", {0.5, 0.5, 0, 0, 220, 260}, "slot_unlocked"));
    unlocked["active"] = false;
    Json& selected =
        addChild(slot, imageNode("Selected", {0.5, 0.5, 0, 0, 236, 276}, "slot_selected"));
    selected["active"] = false;
    addChild(slot, imageNode("Icon", {0.5, 0.5, 0, 10, 180, 180}, charIcon(index)));
    return slot;
}

Json shopPanel() {
    Json panel = modal("ShopPanel", "CHARACTERS", 1000, 1460);
    Json* card = &cardOf(panel);
    Json& coins =
        addChild(*card, imageNode("ShopCoins", {0.5, 1, 0, -190, 320, 96, 0.5, 1}, "pill"));
    addChild(coins, imageNode("Icon", {0, 0.5, 10, 0, 96, 96, 0, 0.5}, "icon_coin"));
    addChild(coins, textNode("CoinShopText", {0, 0.5, 200, 4, 200, 90}, "100", 56, kWhite,
                             "CoinShopText"));
    Json& parent = addChild(*card, node("ShopParent", "ShopParent"));
    addComponent(parent, uiRect({0.5, 0.5, 0, 0, 960, 620}));
    for (int i = 0; i < kLooks; ++i) addChild(parent, shopSlot(i));
    Json& unlock = addChild(
        *card, buttonNode("UnlockButton", {0.5, 0, -230, 80, 420, 150, 0.5, 0}, "btn_orange",
                          {hudCall("UnlockRandom")}, "500", 60, "icon_coin", "UnlockButton"));
    unlock["active"] = false;
    Json& video =
        addChild(*card, buttonNode("VideoUnlockButton", {0.5, 0, 230, 80, 420, 150, 0.5, 0},
                                   "btn_green", {hudCall("VideoUnlock")}, "UNLOCK", 56,
                                   "icon_video", "VideoUnlockButton"));
    video["active"] = false;
    addChild(*card, buttonNode("CloseShopButton", {1, 1, 20, 20, 110, 110, 1, 1}, "icon_close",
                               {call("HUD/ShopPanel", "SetActive", 0)}, ""));
    return panel;
}

// The coins burst out from the centre and hang where they are until the effect steers them to
// the counter. No gravity: the effect lands a coin on the counter once per frame, and a pull
// between its passes would keep every coin short of counting as arrived.
Json coinEffect() {
    Json fx = node("CoinFx", "CoinFx");
    fx["pos"] = vec3(540, 960, 0);
    addComponent(fx, component("ParticleSystem", {{"duration", 3.0},
                                                  {"burstCount", 20},
                                                  {"maxParticles", 60},
                                                  {"startLifetime", 3.0},
                                                  {"startSpeed", 400.0},
                                                  {"spread", 180.0},
                                                  {"startColor", colour({1.0f, 0.82f, 0.2f, 1})},
                                                  {"startSize", 64.0},
                                                  {"space", "Screen"}}));
    addComponent(fx, component("AudioSource", {{"clip", "collect"}, {"volume", 0.8}}));
    addComponent(fx,
                 component("ParticleControlScript",
                           {{"coinsCount", 20}, {"coinSound", idRef("CoinFx")}, {"pTime", 0.8}}));
    return fx;
}

Json hudManager() {
    Json levels = Json::array(), bgs = Json::array(), nums = Json::array(), icons = Json::array();
    for (int i = 0; i < 3; ++i) {
        levels.push_back(idRef("LevelMarker" + std::to_string(i)));
        bgs.push_back(idRef("LevelMarker" + std::to_string(i)));
        nums.push_back(idRef("LevelNum" + std::to_string(i)));
    }
    for (int i = 0; i < kLooks; ++i) icons.push_back(charIcon(i));
    return component(
        "canvasManager",
        {{"winPanel", idRef("WinPanel")},
         {"LoosePanel", idRef("LosePanel")},
         {"gamepanel", idRef("GamePanel")},
         {"coinReachPos", idRef("CoinIcon")},
         {"pS", idRef("CoinFx")},
         {"levelText", idRef("LevelText")},
         {"coinText", idRef("CoinText")},
         {"CoinShopText", idRef("CoinShopText")},
         {"noText", idRef("NoText")},
         {"shopParent", idRef("ShopParent")},
         {"unlockBtn", idRef("UnlockButton")},
         {"videoUnlockBtn", idRef("VideoUnlockButton")},
         {"charIcons", icons},
         {"coins", 100},
         {"coinsNo", 20},
         {"winx2Btn", idRef("DoubleCoinsButton")},
         {"speedupBtnPrice", idRef("SpeedUpPrice")},
         {"speedupBtnAd", idRef("SpeedUpAd")},
         {"speedupBtnMax", idRef("SpeedUpMax")},
         {"speedlevel", idRef("SpeedLevelText")},
         {"tips", idRef("Tips")},
         {"levels", levels},
         {"levelbgs", bgs},
         {"levelnums", nums},
         {"levelsprites", Json::array({"level_passed", "level_upcoming", "level_current"})},
         {"pausePanel", idRef("PausePanel")},
         {"rewardPanel", idRef("RewardPanel")},
         {"contactUs", idRef("ContactUs")}});
}

}  // namespace

Json hudTemplate() {
    Json hud = node(kHud);
    addComponent(hud, component("Canvas", {{"sortOrder", 10}}));
    addComponent(hud, component("CanvasScaler", {{"referenceResolution", vec2(1080, 1920)},
                                                 {"matchWidthOrHeight", 0.5}}));
    addComponent(hud, component("CanvasScaleHandler"));
    addComponent(hud, component("takeScreenShot"));
    addChild(hud, gamePanel());
    addChild(hud, winPanel());
    addChild(hud, losePanel());
    addChild(hud, rewardPanel());
    addChild(hud, pausePanel());
    addChild(hud, shopPanel());
    addChild(hud, coinEffect());
    addComponent(hud, hudManager());
    return hud;
}

}  // namespace pw::content
