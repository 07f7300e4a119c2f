#include "race/levelloader.h"

#include "engine/core/Runtime.h"
#include "race/Levels.h"

namespace pw {

void levelloader::onFirstRun() {
    SettingsStore& store = runtime().store();
    store.setInt("1", 1);
    levelno = store.getInt("level", kFirstLevel);
    // A stored level that is no level scene starts the game from the first level.
    if (levelno < kFirstLevel || levelno > kLastLevel) levelno = kFirstLevel;
    runtime().requestSceneLoad(levelno);
}

}  // namespace pw
