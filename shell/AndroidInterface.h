#pragma once
#include "ads/facade/Callback.h"
#include "engine/assets/FieldTable.h"
#include "shell/SingletonComponent.h"

namespace pw {

// The game's hooks towards the host: rewarded adverts for the HUD, and game events that have no
// effect in this build. It survives scene loads.
class AndroidInterface : public SingletonComponent<AndroidInterface> {
  public:
    static bool contactUsControl;

    Callback onAdPlayed;

    void PlayAd(Callback onAdPlayed);
    void GameStart();
    void GameFinish();
    void Quit();
    void OnAdPlayed();
    void ContactUsControl();

    static void fields(FieldTable<AndroidInterface>&) {}

  protected:
    void onCreate() override;
};

}  // namespace pw
