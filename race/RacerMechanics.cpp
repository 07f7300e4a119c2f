/*
 * Drives each racer from one downward ray per frame: a hit applies the ground rules, while a miss
 * lays a plank as long as bricks remain and otherwise starts a fall. The state lives in the
 * racer's own fields, so pickups, planks and ground rules meet in prevPos, speedCount and
 * brickCount. Plank laying goes out through the racer's SpawnBridge and back into layPlank; its
 * lock and the fire cooldown end through delayed calls, by name, to the racer's exposed
 * RespawnBrick and playFire.
 */
#include "race/RacerMechanics.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "race/GameManager.h"
#include "race/PlatformSpawner.h"
#include "race/PlayerScript.h"
#include "race/RacerPace.h"
#include "race/aiScript.h"
#include "shell/AudioManager.h"

namespace pw {
namespace {

constexpr float kProbeLength = 1.0f;
constexpr float kHopImpulse = 5.0f;
constexpr double kPlankLockSeconds = 0.03;
constexpr double kFireCoolSeconds = 0.1;
constexpr float kScatterForward = 10.0f;
constexpr float kScatterUp = 5.0f;
constexpr float kCarryDropDelay = 0.3f;
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kWorldForward{0.0f, 0.0f, 1.0f};

// How a kind of racer differs in the shared mechanics.
struct RacerRules {
    bool gravityOnGround;   // gravity stays on while the probe finds ground
    float groundEaseRate;   // share min(rate × t, 1) of the way to cruising speed per frame
    bool countPerCrossing;  // the plank count restarts on every frame on ground
    bool boostPerFrame;     // a plank adds the frame's duration to the boost instead of 2 s
    bool playsSounds;
};

// Left undefined, so a racer type without its own rules fails to compile.
template <class Racer>
struct RulesOf;
template <>
struct RulesOf<PlayerScript> {
    // With a 0.02 s frame the runner closes 2% of the gap to cruising speed, so 15 drops to 14.9;
    // the AI's rate of 4 closes 8%, giving 14.6.
    static constexpr RacerRules value{false, 1.0f, true, false, true};
};
template <>
struct RulesOf<aiScript> {
    static constexpr RacerRules value{true, 4.0f, false, true, false};
};

void setLayerTree(SceneObject& o, int layer) {
    o.setLayer(layer);
    for (std::size_t i = 0; i < o.childCount(); ++i) setLayerTree(*o.child(i), layer);
}

}  // namespace

// The racer's own startGame is the latch that makes this true just once, which the runner relies
// on to trigger its camera a single time. It needs gm, which the racer sets on its first run.
template <class Racer>
bool RacerMechanics<Racer>::noticeStart() {
    GameManager* gm = r_.gm.get();
    if (!gm || !gm->startGame || r_.startGame) return false;
    r_.startGame = true;
    setFloat("RunningSpeed", kCruiseSpeed);
    return true;
}

template <class Racer>
void RacerMechanics<Racer>::checkCarryingPose() {
    if (!r_.hasBrick || stackSize() > 0) return;
    r_.hasBrick = false;
    setBool("HasPlanks", false);
    setFloat("LastDropDelay", 0.0f);
}

template <class Racer>
void RacerMechanics<Racer>::probeGround() {
    SceneObject* origin = r_.rayPos.get();
    if (!origin) return;
    Ray down{origin->transform().position(), -kWorldUp};
    if (r_.runtime().physics().raycast(down, kProbeLength)) {
        onGround();
    } else {
        overGap();
    }
}

template <class Racer>
void RacerMechanics<Racer>::onGround() {
    constexpr RacerRules rules = RulesOf<Racer>::value;
    // Here inGround means airborne: beginFall sets it and the first ground hit clears it, so this
    // block runs once per landing.
    if (r_.inGround) {
        r_.inGround = false;
        setBool("InJump", false);
        setBool("HasPlanks", false);
        setFloat("LastDropDelay", 0.0f);
    }
    setGravity(rules.gravityOnGround);
    if (!rules.gravityOnGround) holdHeight();
    if (stackSize() >= 2) {
        setBool("HasPlanks", true);
        setFloat("LastDropDelay", kCarryDropDelay);
    }
    if (rules.countPerCrossing) r_.brickCount = 0.0f;
    float t = frameSeconds();
    if (r_.speedCount > 0.0f) {
        r_.speed = kBoostSpeed;
        r_.speedCount -= t;
    } else {
        r_.speedCount = 0.0f;
        r_.speed += (kCruiseSpeed - r_.speed) * std::min(rules.groundEaseRate * t, 1.0f);
    }
}

template <class Racer>
void RacerMechanics<Racer>::overGap() {
    if (stackSize() > 0) {
        setGravity(false);
        setFloat("LastDropDelay", 0.0f);
        r_.SpawnBridge();
    } else if (!r_.inGround) {
        beginFall();
    } else {
        // Later frames of the same fall keep prevPos on the holder, so a brick picked up in
        // mid-air starts a new stack there.
        r_.prevPos = holder();
    }
}

template <class Racer>
void RacerMechanics<Racer>::beginFall() {
    r_.inGround = true;
    setGravity(true);
    if (Rigidbody* body = r_.rb.get()) body->addImpulse(kWorldUp * kHopImpulse);
    setBool("InJump", true);
    r_.prevPos = holder();
    playSound("jump");
    // A fall that begins after endMethod has set isReached counts as the jump that lets the runner
    // end its race on a finish block.
    if (r_.isReached) r_.isJumped = true;
}

template <class Racer>
void RacerMechanics<Racer>::layPlank() {
    constexpr RacerRules rules = RulesOf<Racer>::value;
    SceneObject* stack = holder();
    // The lock holds until RespawnBrick runs, so frames shorter than 0.03 s do not each take a
    // brick.
    if (r_.spawnBrick || !stack || stack->childCount() == 0) return;
    r_.spawnBrick = true;
    SceneObject& brick = *stack->child(stack->childCount() - 1);
    r_.spawnedBrick = &brick;
    // bridgeNo alternates between 0 and 1, so planks go down at the two points in turn; a missing
    // point leaves the brick where it was on the stack.
    std::size_t point = static_cast<std::size_t>(r_.bridgeNo);
    if (SceneObject* at = point < r_.bridgePos.size() ? r_.bridgePos[point].get() : nullptr) {
        brick.transform().setPosition(at->transform().position());
    }
    if (ParticleSystem* puff = r_.bridgeSpawnEffect.get()) {
        puff->transform().setPosition(r_.transform().position());
        puff->play();
    }
    playSound("brick");
    layAsPlank(brick);
    // Read after the brick was detached, so the next pickup lands on the new top brick, or on the
    // holder when none is left.
    r_.prevPos = stack->childCount() > 0 ? stack->child(stack->childCount() - 1) : stack;
    r_.bridgeNo = r_.bridgeNo == 1 ? 0 : r_.bridgeNo + 1;
    float t = frameSeconds();
    r_.speed += (kBoostSpeed - r_.speed) * std::min(4.0f * t, 1.0f);
    r_.callLater("RespawnBrick", kPlankLockSeconds);
    if (rules.boostPerFrame) {
        r_.speedCount += t;
    } else {
        r_.speedCount = kBoostSeconds;
    }
    countPlankForFire();
}

// The brick leaves the stack where it stands and becomes part of the bridge: a surface that
// every racer's probe sees (carried bricks sit on the layer that rays ignore).
template <class Racer>
void RacerMechanics<Racer>::layAsPlank(SceneObject& brick) {
    brick.setParent(nullptr, true);
    setLayerTree(brick, kDefaultLayer);
}

// Five planks take the count from 0 to 5; the sixth plays the fire and parks it at 6, where
// further planks do nothing until fireCooledDown puts it back to 5. The runner's count also
// restarts at 0 on ground.
template <class Racer>
void RacerMechanics<Racer>::countPlankForFire() {
    if (r_.brickCount <= 4.0f) {
        r_.brickCount += 1.0f;
    } else if (r_.brickCount == 5.0f) {
        r_.brickCount = 6.0f;
        if (ParticleSystem* fire = r_.fireFx.get()) fire->play();
        r_.callLater("playFire", kFireCoolSeconds);
    }
}

template <class Racer>
void RacerMechanics<Racer>::unlockPlank() {
    r_.spawnBrick = false;
}

template <class Racer>
void RacerMechanics<Racer>::fireCooledDown() {
    r_.brickCount = 5.0f;
}

template <class Racer>
PlatformSpawner* RacerMechanics<Racer>::pickUp(Collider& brick) {
    playSound("collect");
    SceneObject* stack = holder();
    SceneObject* original = r_.brickPrefab.get();
    if (stack && original) {
        SceneObject* top = r_.prevPos.get() ? r_.prevPos.get() : stack;
        // The new brick goes addValue above the last one: with 0.2 and a top brick at height 1.0
        // it sits at 1.2.
        glm::vec3 at = top->transform().position() + kWorldUp * r_.addValue;
        SceneObject* carried = r_.runtime().instantiate(*original);
        carried->transform().localPosition = at;
        carried->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        r_.prevPos = carried;
        carried->setParent(stack, true);
        // The parenting keeps the world rotation, so the brick is squared to the holder again;
        // otherwise it would sit askew on a turned racer.
        carried->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        r_.hasBrick = true;
    }
    // The spot is two levels above the touched object. When that chain is broken the brick is
    // still stacked, but null comes back and no respawn starts.
    SceneObject* parent = brick.object().parent();
    SceneObject* spot = parent ? parent->parent() : nullptr;
    return spot ? spot->getComponent<PlatformSpawner>() : nullptr;
}

template <class Racer>
void RacerMechanics<Racer>::showLook(int childNo) {
    SceneObject* looks = r_.CharactersParent.get();
    // A look the racer lacks leaves the one it shows (the level manager names a missing one).
    if (!looks || childNo < 0 || static_cast<std::size_t>(childNo) >= looks->childCount()) return;
    for (std::size_t i = 0; i < looks->childCount(); ++i) looks->child(i)->setActive(false);
    SceneObject& look = *looks->child(static_cast<std::size_t>(childNo));
    r_.playerAnim = look.getComponentInChildren<Animator>();
    look.setActive(true);
}

template <class Racer>
void RacerMechanics<Racer>::scatterStack() {
    if (SceneObject* stack = holder()) {
        for (std::size_t i = 0; i < stack->childCount(); ++i) {
            Rigidbody* body = stack->child(i)->getComponentInChildren<Rigidbody>();
            if (!body) continue;
            // A kinematic body ignores impulses, so this has to be cleared before they are added.
            body->isKinematic = false;
            body->addImpulse(kWorldForward * kScatterForward);
            body->addImpulse(kWorldUp * kScatterUp);
        }
    }
    if (Animator* anim = r_.playerAnim.get()) anim->setTrigger("idle");
}

template <class Racer>
std::size_t RacerMechanics<Racer>::stackSize() const {
    SceneObject* stack = holder();
    return stack ? stack->childCount() : 0;
}

template <class Racer>
void RacerMechanics<Racer>::playSound(const char* name) const {
    if (!RulesOf<Racer>::value.playsSounds) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play(name);
}

template <class Racer>
void RacerMechanics<Racer>::setBool(const char* name, bool value) const {
    if (Animator* anim = r_.playerAnim.get()) anim->setBool(name, value);
}

template <class Racer>
void RacerMechanics<Racer>::setFloat(const char* name, float value) const {
    if (Animator* anim = r_.playerAnim.get()) anim->setFloat(name, value);
}

template <class Racer>
void RacerMechanics<Racer>::setGravity(bool on) const {
    if (Rigidbody* body = r_.rb.get()) body->useGravity = on;
}

// Without gravity nothing takes away an upward speed that a push out of a platform's edge left,
// so a racer on ground drops it instead of drifting up for good. A downward speed stays: a racer
// whose probe meets the water's surface still falls into it.
template <class Racer>
void RacerMechanics<Racer>::holdHeight() const {
    if (Rigidbody* body = r_.rb.get()) {
        glm::vec3 v = body->velocity();
        if (v.y > 0.0f) body->setVelocity({v.x, 0.0f, v.z});
    }
}

template <class Racer>
SceneObject* RacerMechanics<Racer>::holder() const {
    return r_._CollectBrickPos.get();
}

template <class Racer>
float RacerMechanics<Racer>::frameSeconds() const {
    return static_cast<float>(r_.runtime().time().deltaTime());
}

// The member templates are defined in this source file, so both racer types must be instantiated
// here for other files to link.
template class RacerMechanics<PlayerScript>;
template class RacerMechanics<aiScript>;

}  // namespace pw
