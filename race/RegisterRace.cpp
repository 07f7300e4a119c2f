/*
 * Ties each race component type to the string that scene files know it by, then empties the two
 * static instance handles. A renamed class must keep its string, or existing scenes no longer find
 * it.
 */
#include "race/RegisterRace.h"

#include "engine/assets/ComponentRegistry.h"
#include "race/GameManager.h"
#include "race/PlatformSpawner.h"
#include "race/PlayerScript.h"
#include "race/SliderScript.h"
#include "race/aiScript.h"
#include "race/finalEnd.h"
#include "race/levelloader.h"
#include "shell/AudioManager.h"

namespace pw {

void registerRace(ComponentRegistry& registry) {
    registry.add<GameManager>("GameManager");
    registry.add<levelloader>("levelloader");
    registry.add<PlayerScript>("PlayerScript");
    registry.add<aiScript>("aiScript");
    registry.add<PlatformSpawner>("PlatformSpawner");
    registry.add<finalEnd>("finalEnd");
    registry.add<SliderScript>("SliderScript");
    // The sound catalogue is the race's first caller; it registers here with it.
    registry.add<AudioManager>("AudioManager");
    // Static handles outlive a runtime, so one left over could lead to the previous runtime's
    // object.
    GameManager::Instance.reset();
    AudioManager::instance.reset();
}

}  // namespace pw
