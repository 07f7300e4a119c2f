#pragma once
#include <map>
#include <optional>
#include <string>

#include "app/CoveringAdverts.h"
#include "engine/core/Ref.h"

namespace pw {

class Random;
class Runtime;
class canvasManager;

// Presses the HUD's buttons by name as a person playing on would, after a moment's thought:
// first the close button of a test advert that covers the game; play; after a win the double-coins
// advert when it is offered (waiting for its reward), then continue, or the reward panel's button;
// retry after a loss, and skip by advert after a second loss of the same level; every few won
// levels, before playing, a speed level or a character when the coins shown are enough (the first
// speed level by advert when they are not).
class HudPresser {
  public:
    HudPresser(Runtime& runtime, Random& random);

    // Looks at the HUD and presses what is due; call between frames.
    void beforeFrame();

  private:
    using Choice = std::optional<std::string>;

    void startLevel(canvasManager& hud);
    Choice choose(double now);
    void think(const std::string& button, double now);
    Choice onWinPanel(double now);
    Choice onLosePanel(double now);
    Choice inShop();
    Choice onStartMenu(double now);
    void press(const std::string& name, double now);
    // The HUD object of that name is on screen.
    bool shown(const std::string& name);
    SceneObject* object(const std::string& name);
    int coinsShown();

    Runtime& rt_;
    Random& random_;
    CoveringAdverts adverts_;
    Ref<canvasManager> hud_;
    std::map<std::string, ObjectRef> objects_;  // the level's HUD objects by name
    std::string pending_;                       // the button about to be pressed
    double dueAt_ = 0.0;
    double waitUntil_ = 0.0;  // for an advert's reward

    // This level.
    bool won_ = false, lost_ = false, doubled_ = false, skipped_ = false;
    bool shopped_ = false, slotChosen_ = false, unlockPressed_ = false;
    // Across levels.
    int level_ = -1;
    int lossesHere_ = 0;
    int winsSinceShopping_ = 0;
    int purchases_ = 0;
    bool speedNext_ = true;
};

}  // namespace pw
