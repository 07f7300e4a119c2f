#include "race/PlayerScript.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>

#include "engine/assets/JsonInput.h"
#include "engine/core/ClampedSum.h"
#include "engine/core/Runtime.h"
#include "engine/media/Tween.h"
#include "engine/physics/Collider.h"
#include "race/GameManager.h"
#include "race/PlatformSpawner.h"
#include "shell/AudioManager.h"
#include "shell/canvasManager.h"

namespace pw {
namespace {

constexpr float kSteerHoldSeconds = 0.05f;
constexpr double kFinishGlideSeconds = 0.5;
constexpr double kLosePanelDelay = 0.4;
constexpr int kCoinsPerBlock = 50;

void play(const char* sound) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play(sound);
}

// The payment of a finish block from its name (its number); none when the name is no number.
std::optional<int> blockPayment(const std::string& name) {
    std::optional<int> number = integerOfText<int>(name);
    if (!number) return std::nullopt;
    long long v = static_cast<long long>(*number) * kCoinsPerBlock;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

void PlayerScript::onCreate() {
    expose("RespawnBrick", &PlayerScript::RespawnBrick);
    expose("playFire", &PlayerScript::playFire);
    expose("failPanel", &PlayerScript::failPanel);
    expose("endMethod", &PlayerScript::endMethod);
    expose("failMethod", &PlayerScript::failMethod);
}

void PlayerScript::onFirstRun() {
    prevPos = _CollectBrickPos;
    gm = GameManager::Instance.get();
    SceneObject* blocks = gm ? gm->finalParent.get() : nullptr;
    lastPos = blocks ? blocks->child(0) : nullptr;
}

void PlayerScript::onFrame() {
    Rotation();
    mechanics_.checkCarryingPose();
    rayMethod();
}

void PlayerScript::onPhysics() {
    if (startGame && !end) MoveCharacter();
}

void PlayerScript::Rotation() {
    if (mechanics_.noticeStart()) {
        if (GameManager* manager = GameManager::Instance.get()) {
            if (Animator* camera = manager->cameraAnim.get()) camera->setTrigger("Go");
        }
    }
    Input& input = runtime().input();
    if (input.pointerHeld() && startGame && timer > kSteerHoldSeconds) {
        // About the runner's own vertical axis; a drag to the right turns it to its right.
        float degrees = input.axis("Mouse X") * rotSpeed;
        transform().localRotation *= glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
    } else if (input.pointerHeld()) {
        timer += static_cast<float>(runtime().time().deltaTime());
    }
    if (input.pointerUp()) timer = 0.0f;
}

void PlayerScript::MoveCharacter() {
    glm::vec3 next = transform().position() + transform().forward() * (speed + tempSpeed) *
                                                  static_cast<float>(runtime().time().deltaTime());
    if (Rigidbody* body = rb.get()) body->movePosition(next);
}

void PlayerScript::SetCharacter(int childNo) {
    mechanics_.showLook(childNo);
}

void PlayerScript::SpeedUp(int level) {
    tempSpeed = static_cast<float>(level) * 0.5f;
    runtime().store().setInt("speed", level);
}

void PlayerScript::rayMethod() {
    mechanics_.probeGround();
}

void PlayerScript::SpawnBridge() {
    mechanics_.layPlank();
}

void PlayerScript::RespawnBrick() {
    mechanics_.unlockPlank();
}

void PlayerScript::playFire() {
    mechanics_.fireCooledDown();
}

void PlayerScript::onTriggerEnter(Collider& other) {
    SceneObject& touched = other.object();
    if (touched.compareTag("brick")) {
        if (PlatformSpawner* spot = mechanics_.pickUp(other)) spot->startTask(spot->respawn());
    }
    if (touched.compareTag("dead")) {
        end = true;
        if (isReached) {
            startFinishMovement();
        } else {
            logLine("GameOver!!");
            if (SceneObject* rig = cameraPos.get()) rig->setParent(nullptr, true);
            if (ParticleSystem* splash = deadEffect.get()) {
                splash->transform().setPosition(transform().position());
                splash->play();
            }
            object().setActive(false);
            if (canvasManager* hud = canvasManager::Instance.get()) hud->FailMethod();
            play("dead");
        }
    }
    // The finish glide carries the runner onto its block through whatever lies on the way;
    // the blocks it passes through are not touched by the run and pay nothing.
    if (touched.compareTag("final") && !glide_) {
        logLine("addPos!");
        lastPos = &touched;
        play("final");
        logLine(touched.name());
        std::optional<int> pay = blockPayment(touched.name());
        if (!pay) return;
        rewardCoin = *pay;
        if (canvasManager* hud = canvasManager::Instance.get()) {
            if (Text* label = hud->noText.get()) label->text = "X" + std::to_string(*pay);
            hud->coins = clampedSum(hud->coins, *pay);
            runtime().store().setInt("coins", hud->coins);
        }
        if (isJumped) {
            end = true;
            if (Rigidbody* body = rb.get()) body->isKinematic = true;
            startFinishMovement();
        }
    }
}

// The glide onto the block touched last (or the first block), then the win. Each "final" contact
// while falling past the line, and each fall into the water after it, starts one.
void PlayerScript::startFinishMovement() {
    SceneObject* target = lastPos.get();
    if (!target) {
        winMovement();
        return;
    }
    Ref<PlayerScript> self(this);
    glide_ = &Tween::move(object(), target->transform().position(), kFinishGlideSeconds)
                  .onComplete([self] {
                      if (PlayerScript* runner = self.get()) runner->winMovement();
                  });
}

void PlayerScript::winMovement() {
    if (Animator* anim = playerAnim.get()) anim->setTrigger("Win");
    if (canvasManager* hud = canvasManager::Instance.get()) hud->WinMethod();
}

void PlayerScript::endMethod() {
    isReached = true;
}

void PlayerScript::failMethod() {
    speed = 0.0f;
    mechanics_.scatterStack();
    end = true;
    // A beaten runner stands where it stopped: its scattered bricks must not shove it on over
    // the finish blocks, which would pay a race it lost.
    if (Rigidbody* body = rb.get()) body->isKinematic = true;
    callLater("failPanel", kLosePanelDelay);
}

void PlayerScript::failPanel() {
    canvasManager* hud = canvasManager::Instance.get();
    if (SceneObject* panel = hud ? hud->LoosePanel.get() : nullptr) panel->setActive(true);
}

}  // namespace pw
