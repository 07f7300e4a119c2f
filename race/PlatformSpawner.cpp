/*
 * Gives the spot one brick, cloned on its first run and then reused: a pickup deactivates that
 * copy, and a waiting task activates it again. RespawnMethod starts the task for callers that do
 * not start respawn themselves.
 */
#include "race/PlatformSpawner.h"

#include "engine/core/Runtime.h"
#include "race/GameManager.h"

namespace pw {
namespace {

constexpr double kHiddenSeconds = 2.0;

}  // namespace

void PlatformSpawner::onCreate() {
    expose("RespawnMethod", &PlatformSpawner::RespawnMethod);
}

void PlatformSpawner::onFirstRun() {
    GameManager* manager = GameManager::Instance.get();
    SceneObject* original = manager ? manager->_PlatFormSpawn.get() : nullptr;
    // Without the level's brick template (the level manager names it) the spot stays empty.
    if (!original) return;
    SceneObject* brick = runtime().instantiate(*original);
    // The spot's world pose goes in before the parenting, which keeps it.
    brick->transform().localPosition = transform().position();
    brick->transform().localRotation = transform().rotation();
    brick->setParent(&object(), true);
    spawnObj = brick;
}

void PlatformSpawner::RespawnMethod() {
    startTask(respawn());
}

Task PlatformSpawner::respawn() {
    if (SceneObject* brick = spawnObj.get()) brick->setActive(false);
    co_await waitGame(kHiddenSeconds);
    // Looked up afresh, since the brick may be gone after the wait.
    if (SceneObject* brick = spawnObj.get()) brick->setActive(true);
}

}  // namespace pw
