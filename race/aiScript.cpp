/*
 * Moves an AI racer along its own queue of waypoints, filled on the first run from the route group
 * that wayNo selects and consumed from the front. Frames handle the start flag, pose and ground
 * probe through the shared mechanics, whose speed the physics step then uses for the movement.
 * Losing scatters the stack and removes the component.
 */
#include "race/aiScript.h"

#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "race/GameManager.h"
#include "race/PlatformSpawner.h"

namespace pw {
namespace {

constexpr std::size_t kHiddenChild = 7;
constexpr float kWaypointReach = 0.1f;

// From `from` towards `to` by at most `step`, never beyond `to`.
glm::vec3 moveTowards(const glm::vec3& from, const glm::vec3& to, float step) {
    glm::vec3 way = to - from;
    float length = glm::length(way);
    // Covers both arrival within this step and a zero length, which must not reach the division
    // below.
    if (length <= step || length == 0.0f) return to;
    return from + way / length * step;
}

}  // namespace

void aiScript::onCreate() {
    expose("RespawnBrick", &aiScript::RespawnBrick);
    expose("playFire", &aiScript::playFire);
    expose("failMethod", &aiScript::failMethod);
}

void aiScript::onFirstRun() {
    // The first pickup stacks on prevPos, so it starts at the empty holder.
    prevPos = _CollectBrickPos;
    GameManager* manager = GameManager::Instance.get();
    SceneObject* routes = manager ? manager->pointsParent.get() : nullptr;
    // A negative wayNo would turn into a huge index in the cast, so it is ruled out first.
    SceneObject* route =
        routes && wayNo >= 0 ? routes->child(static_cast<std::size_t>(wayNo)) : nullptr;
    pointsParent = route;
    // Without its route group (the level manager names it) the racer stands where it is.
    if (route) {
        for (std::size_t i = 0; i < route->childCount(); ++i)
            waypoints.emplace_back(route->child(i));
    }
    gm = manager;
    if (SceneObject* seventh = object().child(kHiddenChild)) seventh->setActive(false);
}

void aiScript::onFrame() {
    mechanics_.noticeStart();
    mechanics_.checkCarryingPose();
    rayMethod();
}

void aiScript::onPhysics() {
    if (startGame && !end) MoveCharacter();
}

void aiScript::MoveCharacter() {
    // Waypoints whose objects are gone no longer count.
    while (!waypoints.empty() && !waypoints.front()) waypoints.erase(waypoints.begin());
    if (waypoints.empty()) {
        logLine("I am Done!");
        return;
    }
    glm::vec3 target = waypoints.front()->transform().position();
    float step = speed * static_cast<float>(runtime().time().deltaTime());
    glm::vec3 next = moveTowards(transform().position(), target, step);
    transform().setPosition(next);
    if (Rigidbody* body = rb.get()) body->movePosition(next);
    float distance = glm::length(target - next);
    transform().facePoint(target);
    // At speed 10 and 0.02 s a step is 0.2: a waypoint 0.25 away is then 0.05 off, under the reach
    // of 0.1, and the next one takes over.
    if (distance < kWaypointReach) waypoints.erase(waypoints.begin());
}

void aiScript::SetCharacter(int /*destroyNo*/) {
    logLine(std::to_string(wayNo + 1));
    // The look follows from the route and not from the argument: wayNo 0 shows look 1.
    mechanics_.showLook(wayNo + 1);
}

void aiScript::rayMethod() {
    mechanics_.probeGround();
}

void aiScript::SpawnBridge() {
    mechanics_.layPlank();
}

void aiScript::RespawnBrick() {
    mechanics_.unlockPlank();
}

void aiScript::playFire() {
    mechanics_.fireCooledDown();
}

void aiScript::onTriggerEnter(Collider& other) {
    SceneObject& touched = other.object();
    if (touched.compareTag("brick")) {
        if (PlatformSpawner* spot = mechanics_.pickUp(other)) spot->RespawnMethod();
    }
    // A racer that touches "dead" goes on from its next waypoint; with none left it stays where it
    // is.
    if (touched.compareTag("dead") && !waypoints.empty() && waypoints.front()) {
        transform().setPosition(waypoints.front()->transform().position());
    }
}

void aiScript::failMethod() {
    mechanics_.scatterStack();
    // No ticks and no trigger handling from now on, also in the rest of this frame.
    setEnabled(false);
    // Comes last, because no member may be used once the component is removed.
    object().removeComponent(*this);
}

}  // namespace pw
