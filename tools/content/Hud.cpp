#include "tools/content/Hud.h"

#include "tools/content/Course.h"
#include "tools/content/Sprites.h"
#include "tools/content/UiJson.h"

namespace pw::content {
namespace {

// The HUD is laid out for a canvas of at least kMinCanvas units (the scaler keeps it so): the
// scale rule makes a portrait phone's canvas 940 to 1090 units wide and about 1900 to 2200
// high, a tablet's 1440 x 1920, and a landscape window's is scaled down until it is 1800 high.
// Widgets that belong to an edge or corner are anchored there, kMargin inside the screen.
const double kMinCanvasW = 900, kMinCanvasH = 1800;
constexpr double kMargin = 30;
// The banner strip that adverts put along the bottom is at most a twelfth of the screen's
// height; the lowest row of buttons sits above that share of the height.
constexpr double kBannerShare = 1.0 / 12.0;
// The widest a centred card may be: the narrowest canvas less the margins.
constexpr double kCardW = 820;

const std::string kHud = "HUD";
const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk{0.22f, 0.18f, 0.30f, 1};
const Rgba kDim{0.02f, 0.03f, 0.10f, 0.62f};
const Rgba kGold{1.0f, 0.85f, 0.2f, 1};
// Behind what is drawn over the 3D scene: dark enough to read white on every texture set.
const Rgba kBacking{0.03f, 0.05f, 0.12f, 0.55f};

Json hudCall(const std::string& method) {
    return call(kHud, method);
}

Json scaler() {
    return component("CanvasScaler", {{"referenceResolution", vec2(1080, 1920)},
                                      {"matchWidthOrHeight", 0.5},
                                      {"minimumSize", vec2(kMinCanvasW, kMinCanvasH)}});
}

// A rectangle anchored at a share of its parent's height above the bottom, centred on x.
Place aboveBottom(double share, double x, double y, double w, double h, double px = 0.5) {
    return {px, share, x, y, w, h, px, 0};
}

// A modal panel: a dimmed screen and a card with a ribbon title; the caller fills the card
// (cardOf).
Json modal(const std::string& name, const std::string& title, double cardH) {
    Json o = node(name, name);
    o["active"] = false;
    addComponent(o, stretchRect());
    Json dim = node("Dim");
    addComponent(dim, stretchRect());
    addComponent(dim, component("Image", {{"color", colour(kDim)}}));
    addChild(o, dim);
    Json& c = addChild(o, imageNode("Card", {0.5, 0.5, 0, -20, kCardW, cardH}, "panel"));
    Json& ribbon = addChild(c, imageNode("Ribbon", {0.5, 1, 0, 10, 570, 150}, "ribbon"));
    addChild(ribbon, textNode("Title", {0.5, 0.5, 0, 16, 520, 100}, title,
                              title.size() > 10 ? 50 : 64, kWhite));
    return o;
}

Json& cardOf(Json& modalPanel) {
    return modalPanel["children"][1];
}

// The coin counter, top left: the win's coins fly to its icon. It is drawn over the panels,
// so that it stays in sight while the win panel is up.
Json coinCounter() {
    Json counter = imageNode("CoinCounter", {0, 1, kMargin, -kMargin, 250, 90, 0, 1}, "pill");
    addChild(counter, imageNode("CoinIcon", {0, 0.5, 4, 0, 84, 84, 0, 0.5}, "icon_coin", kWhite,
                                "CoinIcon"));
    addChild(counter,
             textNode("CoinText", {0, 0.5, 167, 3, 150, 80}, "100", 48, kWhite, "CoinText"));
    return counter;
}

Json levelStrip() {
    Json strip = node("LevelStrip");
    addComponent(strip, uiRect({0.5, 1, 0, -24, 300, 150, 0.5, 1}));
    Json& caption = addChild(
        strip, imageNode("LevelCaption", {0.5, 1, 0, 0, 150, 40, 0.5, 1}, "pill", kBacking));
    addChild(caption,
             textNode("LevelText", {0.5, 0.5, 0, 2, 140, 38}, "LEVEL", 32, kWhite, "LevelText"));
    addChild(strip, imageNode("Track", {0.5, 0, 0, 44, 220, 12}, "", {0.05f, 0.08f, 0.18f, 0.5f}));
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i);
        Json& marker = addChild(
            strip, imageNode("LevelMarker" + n, {0.5, 0, (i - 1) * 100.0, 8, 84, 84, 0.5, 0},
                             "level_upcoming", kWhite, "LevelMarker" + n));
        addChild(marker, textNode("LevelNum" + n, {0.5, 0.5, 0, 2, 76, 60}, std::to_string(i + 1),
                                  40, kWhite, "LevelNum" + n));
    }
    return strip;
}

Json topBar() {
    Json bar = node("TopBar");
    addComponent(bar, stretchRect());
    addChild(bar, levelStrip());
    addChild(bar, buttonNode("PauseButton", {1, 1, -kMargin, -kMargin, 110, 110, 1, 1},
                             "btn_round_blue", {call(kHud, "Pause", 1)}, "", 0, "icon_pause"));
    Json& contact =
        addChild(bar, buttonNode("ContactUs", {1, 1, -kMargin, -kMargin - 130, 110, 110, 1, 1},
                                 "btn_round_blue", {}, "", 0, "icon_mail", "ContactUs"));
    contact["active"] = false;
    return bar;
}

// Just above the runner's head wherever it runs: a pin in the player's colour, "YOU" beside it
// (low, so that the start menu's play button leaves it in sight).
Json playerMarker() {
    Json marker = node("PlayerMarker");
    addComponent(marker, uiRect({0, 0, 0, 0, 60, 75, 0.5, 0}));
    addComponent(marker,
                 component("UiFollow", {{"target", "Player"}, {"worldOffset", vec3(0, 1.45, 0)}}));
    Json& pin = addChild(marker, imageNode("Pin", {0.5, 0, 0, 0, 60, 75, 0.5, 0}, "marker"));
    addComponent(pin, component("PlayerLookTint"));
    Json& tag = addChild(marker, imageNode("Tag", {1, 1, 6, -4, 100, 44, 0, 1}, "tag"));
    addChild(tag, textNode("Label", {0.5, 0.5, 0, 2, 96, 40}, "YOU", 32, kWhite, "MarkerLabel"));
    addComponent(tag, component("PlayerLookTint", {{"label", idRef("MarkerLabel")}}));
    return marker;
}

Json noticeButton(const std::string& name, const Place& p, const std::string& type,
                  const std::string& caption) {
    Json b = buttonNode(name, p, "pill", {}, caption, 34);
    addComponent(
        b, component("QVRBtn", {{"channel", "NONE"}, {"btnType", type}, {"useType", "OGUI"}}));
    return b;
}

// Right of the start menu, above the notice row: "SPEED" and the speed level over the button.
Json speedButtons() {
    Json box = node("SpeedUp");
    addComponent(box, uiRect(aboveBottom(kBannerShare, -kMargin, 110, 340, 300, 1)));
    Json& caption = addChild(
        box, imageNode("SpeedCaption", {0.5, 1, 0, -90, 340, 56, 0.5, 1}, "pill", kBacking));
    addChild(caption, textNode("Caption", {0, 0.5, 16, 2, 130, 48, 0, 0.5}, "SPEED", 34, kGold));
    addChild(caption, textNode("SpeedLevelText", {1, 0.5, -16, 2, 170, 48, 1, 0.5}, "Level0", 34,
                               kWhite, "SpeedLevelText"));
    Place button{0.5, 0, 0, 0, 340, 140, 0.5, 0};
    Json& price =
        addChild(box, buttonNode("SpeedUpPrice", button, "btn_orange", {hudCall("SpeedUp")}, "1000",
                                 46, "icon_speed", "SpeedUpPrice"));
    price["active"] = false;
    addChild(box, buttonNode("SpeedUpAd", button, "btn_green", {hudCall("SpeedUp")}, "FREE", 46,
                             "icon_video", "SpeedUpAd"));
    Json& max = addChild(box, buttonNode("SpeedUpMax", button, "btn_grey", {hudCall("SpeedUp")},
                                         "MAX", 46, "icon_speed", "SpeedUpMax"));
    max["active"] = false;
    Json& tips =
        addChild(box, imageNode("Tips", {1, 1, 0, 0, 400, 84, 1, 1}, "pill", kWhite, "Tips"));
    tips["active"] = false;
    addChild(tips, textNode("Label", {0.5, 0.5, 0, 2, 380, 70}, "Faster! Speed up!", 38,
                            {1.0f, 0.9f, 0.3f, 1}));
    return box;
}

// A round button on the left of the start menu with its caption under it.
void sideButton(Json& menu, const std::string& name, double y, const std::string& sprite,
                const Json& onClick, const std::string& icon, const std::string& caption) {
    addChild(menu, buttonNode(name, aboveBottom(kBannerShare, kMargin, y + 44, 140, 140, 0), sprite,
                              {onClick}, "", 0, icon));
    Json& backing = addChild(
        menu, imageNode(name + "Caption", aboveBottom(kBannerShare, kMargin, y, 140, 42, 0), "pill",
                        kBacking));
    addChild(backing, textNode("Label", {0.5, 0.5, 0, 2, 130, 40}, caption, 32, kWhite));
}

Json startMenu() {
    Json menu = node("StartMenu", "StartMenu");
    addComponent(menu, stretchRect());
    addChild(menu, textNode("TitleShadow", {0.5, 0.72, 5, -7, 840, 170}, "PLANKWAY", 128,
                            {0.05f, 0.08f, 0.2f, 0.85f}));
    addChild(menu, textNode("Title", {0.5, 0.72, 0, 0, 840, 170}, "PLANKWAY", 128,
                            {1.0f, 0.85f, 0.2f, 1}));
    Json& hint =
        addChild(menu, imageNode("HintBacking", {0.5, 0.645, 0, 0, 580, 70}, "pill", kBacking));
    addChild(hint,
             textNode("Hint", {0.5, 0.5, 0, 2, 560, 64}, "Hold and drag to steer", 44, kWhite));
    addChild(menu,
             buttonNode("PlayButton", {0.5, 0.545, 0, 0, 560, 170}, "btn_green",
                        {hudCall("playButton"), call("HUD/GamePanel/StartMenu", "SetActive", 0)},
                        "PLAY", 88, "icon_play"));
    sideButton(menu, "ShopButton", 110, "btn_round_purple", call("HUD/ShopPanel", "SetActive", 1),
               "icon_shop", "SHOP");
    sideButton(menu, "GiftButton", 330, "btn_round_orange", hudCall("RewardButton"), "icon_gift",
               "+150");
    addChild(menu, speedButtons());
    addChild(menu, noticeButton("PrivacyButton", aboveBottom(kBannerShare, -270, 20, 240, 72),
                                "PRIVACY", "Privacy"));
    addChild(menu, noticeButton("MoreGamesButton", aboveBottom(kBannerShare, 0, 20, 260, 72),
                                "MORE_GAME", "More games"));
    addChild(menu, noticeButton("AgeButton", aboveBottom(kBannerShare, 270, 20, 240, 72), "AGE",
                                "Age 8+"));
    return menu;
}

Json gamePanel() {
    Json panel = node("GamePanel", "GamePanel");
    addComponent(panel, stretchRect());
    addChild(panel, topBar());
    addChild(panel, startMenu());
    return panel;
}

// The win's coins burst from the middle of the screen (the card's middle, 20 above) and hang
// on a ring about 470 units out before they fly to the counter: the reward and the buttons lie
// inside that ring.
Json winPanel() {
    Json panel = modal("WinPanel", "LEVEL COMPLETE!", 1080);
    Json* card = &cardOf(panel);
    addChild(*card, imageNode("RewardCoin", {0.5, 0.5, -170, 170, 150, 150}, "icon_coin"));
    addChild(*card, textNode("NoText", {0.5, 0.5, 90, 170, 400, 150}, "+0", 100,
                             {0.95f, 0.55f, 0.1f, 1}, "NoText"));
    addChild(*card,
             buttonNode("DoubleCoinsButton", {0.5, 0.5, 0, -70, 540, 160}, "btn_green",
                        {hudCall("WinCoinX2")}, "x2 COINS", 60, "icon_video", "DoubleCoinsButton"));
    addChild(*card, buttonNode("ContinueButton", {0.5, 0.5, 0, -250, 460, 140}, "btn_blue",
                               {hudCall("Win")}, "CONTINUE", 54));
    return panel;
}

Json losePanel() {
    Json panel = modal("LosePanel", "OOPS!", 880);
    Json* card = &cardOf(panel);
    addChild(*card,
             textNode("Message", {0.5, 0.5, 0, 170, 740, 110}, "The race is lost", 60, kInk));
    addChild(*card, buttonNode("RetryButton", {0.5, 0.5, 0, -20, 520, 160}, "btn_orange",
                               {hudCall("RetryMethod")}, "RETRY", 68));
    addChild(*card, buttonNode("SkipLevelButton", {0.5, 0.5, 0, -220, 520, 140}, "btn_green",
                               {hudCall("NextLevelByAd")}, "SKIP LEVEL", 50, "icon_video"));
    return panel;
}

Json rewardPanel() {
    Json panel = modal("RewardPanel", "BONUS!", 1000);
    Json* card = &cardOf(panel);
    addChild(*card, imageNode("Gift", {0.5, 0.5, 0, 210, 200, 200}, "icon_gift"));
    addChild(*card,
             textNode("Message", {0.5, 0.5, 0, 50, 740, 100}, "Three levels in a row!", 52, kInk));
    addChild(*card, buttonNode("RewardX2Button", {0.5, 0.5, 0, -120, 540, 160}, "btn_green",
                               {hudCall("RewardX2")}, "+20 COINS", 60, "icon_video"));
    addChild(*card, buttonNode("RewardButton", {0.5, 0.5, 0, -310, 460, 140}, "btn_blue",
                               {hudCall("Reward")}, "+10 COINS", 52, "icon_coin"));
    return panel;
}

Json pausePanel() {
    Json panel = modal("PausePanel", "PAUSED", 720);
    Json* card = &cardOf(panel);
    addChild(*card, buttonNode("ResumeButton", {0.5, 0.5, 0, 60, 520, 160}, "btn_green",
                               {call(kHud, "Pause", 0)}, "RESUME", 68, "icon_play"));
    addChild(*card, buttonNode("LoopButton", {0.5, 0.5, 0, -140, 600, 140}, "btn_purple",
                               {hudCall("loopmethod")}, "BACK TO LEVEL 1", 46));
    return panel;
}

// Slot "N" of the shop: unlocked marker, selection marker and the character's icon.
Json shopSlot(int index) {
    double col = index % 4, row = index / 4;
    Place at{0.5, 0.5, (col - 1.5) * 200, 125 - row * 250, 190, 224};
    const std::string name = std::to_string(index + 1);
    Json slot = imageNode(name, at, "slot_locked");
    addComponent(
        slot,
        component("Button", {{"onClick", Json::array({call("HUD/ShopPanel/Card/ShopParent/" + name,
                                                           "SelectButton")})}}));
    addComponent(slot, component("shopScript"));
    Json& unlocked =
        addChild(slot, imageNode("Unlocked", {0.5, 0.5, 0, 0, 190, 224}, "slot_unlocked"));
    unlocked["active"] = false;
    Json& selected =
        addChild(slot, imageNode("Selected", {0.5, 0.5, 0, 0, 200, 236}, "slot_selected"));
    selected["active"] = false;
    addChild(slot, imageNode("Icon", {0.5, 0.5, 0, 8, 156, 156}, charIcon(index)));
    return slot;
}

Json shopPanel() {
    Json panel = modal("ShopPanel", "CHARACTERS", 1250);
    Json* card = &cardOf(panel);
    Json& coins =
        addChild(*card, imageNode("ShopCoins", {0.5, 1, 0, -150, 250, 84, 0.5, 1}, "pill"));
    addChild(coins, imageNode("Icon", {0, 0.5, 4, 0, 78, 78, 0, 0.5}, "icon_coin"));
    addChild(coins, textNode("CoinShopText", {0, 0.5, 165, 3, 150, 76}, "100", 46, kWhite,
                             "CoinShopText"));
    Json& parent = addChild(*card, node("ShopParent", "ShopParent"));
    addComponent(parent, uiRect({0.5, 0.5, 0, 40, 800, 500}));
    for (int i = 0; i < kLooks; ++i) addChild(parent, shopSlot(i));
    Json& unlock = addChild(
        *card, buttonNode("UnlockButton", {0.5, 0, -200, 60, 380, 140, 0.5, 0}, "btn_orange",
                          {hudCall("UnlockRandom")}, "500", 56, "icon_coin", "UnlockButton"));
    unlock["active"] = false;
    Json& video =
        addChild(*card, buttonNode("VideoUnlockButton", {0.5, 0, 200, 60, 380, 140, 0.5, 0},
                                   "btn_green", {hudCall("VideoUnlock")}, "UNLOCK", 46,
                                   "icon_video", "VideoUnlockButton"));
    video["active"] = false;
    addChild(*card, buttonNode("CloseShopButton", {1, 1, -12, -12, 100, 100, 1, 1}, "icon_close",
                               {call("HUD/ShopPanel", "SetActive", 0)}, ""));
    return panel;
}

// The coins burst out from the centre and hang where they are until the effect steers them to
// the counter. No gravity: the effect lands a coin on the counter once per frame, and a pull
// between its passes would keep every coin short of arriving. Speed and size are canvas units.
Json coinEffect() {
    Json fx = node("CoinFx", "CoinFx");
    fx["pos"] = vec3(540, 960, 0);
    addComponent(fx, component("ParticleSystem", {{"duration", 3.0},
                                                  {"burstCount", 20},
                                                  {"maxParticles", 60},
                                                  {"startLifetime", 3.0},
                                                  {"startSpeed", 470.0},
                                                  {"spread", 180.0},
                                                  {"startColor", colour({1.0f, 0.82f, 0.2f, 1})},
                                                  {"startSize", 48.0},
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

// One racer's bar: the slider with its fill, and the tag left of it that names the racer.
Json raceBar(int i, const std::string& racer) {
    const std::string name = "Bar" + std::to_string(i);
    const std::string path = "RaceBars/Backing/" + name;
    Json bar = imageNode(name, {0.5, 1, 60, -12.0 - i * 44, 380, 28, 0.5, 1}, "bar_back");
    addComponent(bar, component("Slider", {{"minValue", 0}, {"maxValue", 100}}));
    addComponent(bar, component("SliderScript", {{"filler", path + "/Fill"},
                                                 {"mainSlider", path},
                                                 {"Player", racer},
                                                 {"isPlayer", i == 0}}));
    Json fill = imageNode("Fill", {0.5, 0.5, 0, 0, 0, 0}, "bar_fill", lookColour(i));
    fill["components"][0] = stretchRect();
    fill["components"][0]["size"] = vec2(-8, -8);
    fill["components"][1]["fill"] = 0;
    if (i == 0) addComponent(fill, component("PlayerLookTint"));
    addChild(bar, fill);
    if (i == 0) {
        Json& tag = addChild(bar, imageNode("Tag", {0, 0.5, -14, 0, 100, 40, 1, 0.5}, "tag"));
        addChild(tag, textNode("Label", {0.5, 0.5, 0, 2, 96, 36}, "YOU", 30, kWhite, "BarLabel"));
        addComponent(tag, component("PlayerLookTint", {{"label", idRef("BarLabel")}}));
    } else {
        addChild(bar, imageNode("Tag", {0, 0.5, -46, 0, 30, 30, 0.5, 0.5}, "dot", lookColour(i)));
    }
    return bar;
}

}  // namespace

Json hudTemplate() {
    Json hud = node(kHud);
    addComponent(hud, component("Canvas", {{"sortOrder", 10}}));
    addComponent(hud, scaler());
    addComponent(hud, component("CanvasScaleHandler"));
    addComponent(hud, component("takeScreenShot"));
    addChild(hud, gamePanel());
    addChild(hud, winPanel());
    addChild(hud, losePanel());
    addChild(hud, rewardPanel());
    addChild(hud, pausePanel());
    addChild(hud, shopPanel());
    addChild(hud, coinCounter());
    addChild(hud, coinEffect());
    addComponent(hud, hudManager());
    return hud;
}

Json raceBars() {
    Json o = node("RaceBars");
    addComponent(o, component("Canvas", {{"sortOrder", 5}}));
    addComponent(o, scaler());
    addComponent(o, component("CanvasScaleHandler"));
    addChild(o, playerMarker());
    Json& back =
        addChild(o, imageNode("Backing", {0.5, 1, 0, -186, 560, 188, 0.5, 1}, "pill", kBacking));
    const char* racers[kRacers + 1] = {"Player", "Ai", "Ai_1", "Ai_2"};
    for (int i = 0; i <= kRacers; ++i) addChild(back, raceBar(i, racers[i]));
    return o;
}

}  // namespace pw::content
