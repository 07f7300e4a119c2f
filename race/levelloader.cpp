#include "race/levelloader.h"

#include "engine/assets/JsonInput.h"
#include "engine/core/Runtime.h"
#include "race/Levels.h"

namespace pw {

void levelloader::onFirstRun() {
    SettingsStore& store = runtime().store();
    store.setInt("1", 1);
    levelno = store.getInt("level", kFirstLevel);
    // A stored level that is no level scene starts the game from the first level.
    if (levelno < kFirstLevel || levelno > kLastLevel) levelno = kFirstLevel;
    // A launch that names the scene to start at (play --level, the page's ?level=) goes there.
    const Json& launch = runtime().platform().launchOptions;
    if (auto it = launch.find(kLaunchLevel); it != launch.end()) {
        if (auto asked = integerIn<int>(*it, kFirstLevel, kSdkTestScene)) levelno = *asked;
    }
    runtime().requestSceneLoad(levelno);
}

}  // namespace pw
