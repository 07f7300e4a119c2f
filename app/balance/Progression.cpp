/*
 * Plays the game in a Runtime of its own with an autopilot, in steps of a sixtieth of a second of
 * game time, and notes speed level and coins when a new level's race is first seen running. The
 * steps have no gaps: the one at index i is for level i + 1, however far the run got.
 */
#include "app/balance/Progression.h"

#include "app/GameSetup.h"
#include "app/autopilot/Autopilot.h"
#include "engine/core/Runtime.h"
#include "race/GameManager.h"

namespace pw {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// The longest a level may take, retries and adverts included.
constexpr double kSecondsPerLevel = 600.0;

}  // namespace

std::vector<ProgressionStep> playProgression(int lastLevel, std::uint64_t seed,
                                             const PlayerModel& model) {
    Runtime rt;
    rt.random().reseed(seed);
    configureGame(rt, HostOptions{"sim", {}});
    Autopilot player(rt, seed, model);
    player.setMode(Autopilot::Mode::Full);
    rt.start(0);
    std::vector<ProgressionStep> steps;
    // The time is shared by all levels, so a slow one can use what quick ones left over.
    const double limit = lastLevel * kSecondsPerLevel;
    for (double t = 0.0; t < limit && static_cast<int>(steps.size()) < lastLevel; t += kFrame) {
        player.beforeFrame();
        rt.runFrame(kFrame);
        const GameManager* gm = GameManager::Instance.get();
        const Scene* scene = rt.activeScene();
        if (!gm || !gm->startGame || !scene) continue;
        int level = scene->buildIndex;
        // Just the level after the last one noted is taken, so a retry adds no second step: with
        // four steps noted, level 5 is next.
        if (level == static_cast<int>(steps.size()) + 1) {
            steps.push_back(
                {level, rt.store().getInt("speed", 0), rt.store().getInt("coins", 100)});
        }
    }
    // A run that stops at level 12 of 20 gives levels 13 to 20 the figures of level 12. With no
    // step at all, the 0 and 100 match the defaults used when reading the store.
    while (static_cast<int>(steps.size()) < lastLevel) {
        ProgressionStep last = steps.empty() ? ProgressionStep{0, 0, 100} : steps.back();
        last.level = static_cast<int>(steps.size()) + 1;
        steps.push_back(last);
    }
    return steps;
}

}  // namespace pw
