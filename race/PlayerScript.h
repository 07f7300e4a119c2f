#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/Animator.h"
#include "engine/media/AssetName.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/media/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "race/RacerMechanics.h"
#include "race/RacerRanges.h"

namespace pw {

class GameManager;

// The player's runner: waits for the start flag, runs forward at its speed and turns with a
// horizontal drag; picks up bricks into a stack on its back, lays them as planks over gaps,
// falls and drowns without bricks, and at the finish pays itself from the multiplier blocks.
class PlayerScript : public Component {
  public:
    Ref<Rigidbody> rb;
    Ref<Animator> playerAnim;
    float speed = 5.0f;
    float rotSpeed = 2.0f;
    float tempSpeed = 0.0f;
    ObjectRef _CollectBrickPos;  // stack holder: the carried bricks are its children
    float addValue = 0.0f;
    ObjectRef brickPrefab;
    ObjectRef rayPos;
    std::vector<ObjectRef> bridgePos;  // the two plank points
    ObjectRef lastPos;
    ObjectRef cameraPos;
    Ref<ParticleSystem> bridgeSpawnEffect;
    Ref<ParticleSystem> deadEffect;
    Ref<ParticleSystem> fireFx;
    std::vector<Mesh> characters;
    Ref<SkinnedMeshRenderer> orginalSkin;
    ObjectRef CharactersParent;
    int rewardCoin = 0;

    void SetCharacter(int childNo);
    void SpeedUp(int level);
    void endMethod();
    void failMethod();
    void SpawnBridge();
    void rayMethod();
    void winMovement();

    // Run state, for the HUD, the views and tests.
    bool hasEnded() const { return end; }
    bool hasStarted() const { return startGame; }
    bool reached() const { return isReached; }
    float currentSpeed() const { return speed + tempSpeed; }

    static void fields(FieldTable<PlayerScript>& t) {
        t.field("rb", &PlayerScript::rb)
            .field("playerAnim", &PlayerScript::playerAnim)
            .field("speed", &PlayerScript::speed, kRacerSpeedRange)
            .field("rotSpeed", &PlayerScript::rotSpeed, kTurnRateRange)
            .field("tempSpeed", &PlayerScript::tempSpeed, kRacerSpeedRange)
            .field("_CollectBrickPos", &PlayerScript::_CollectBrickPos)
            .field("addValue", &PlayerScript::addValue, kStackSpacingRange)
            .field("brickPrefab", &PlayerScript::brickPrefab)
            .field("rayPos", &PlayerScript::rayPos)
            .field("bridgePos", &PlayerScript::bridgePos)
            .field("lastPos", &PlayerScript::lastPos)
            .field("cameraPos", &PlayerScript::cameraPos)
            .field("bridgeSpawnEffect", &PlayerScript::bridgeSpawnEffect)
            .field("deadEffect", &PlayerScript::deadEffect)
            .field("fireFx", &PlayerScript::fireFx)
            .field("characters", &PlayerScript::characters)
            .field("orginalSkin", &PlayerScript::orginalSkin)
            .field("CharactersParent", &PlayerScript::CharactersParent)
            .field("rewardCoin", &PlayerScript::rewardCoin);
    }

  protected:
    void onCreate() override;
    void onFirstRun() override;
    void onFrame() override;
    void onPhysics() override;
    void onTriggerEnter(Collider& other) override;

  private:
    template <class>
    friend class RacerMechanics;

    // Start check and steering, each frame.
    void Rotation();
    void MoveCharacter();
    void RespawnBrick();
    void playFire();
    void failPanel();
    void startFinishMovement();

    bool end = false;
    bool startGame = false;
    ObjectRef prevPos;
    bool hasBrick = false;
    int bridgeNo = 0;
    ObjectRef spawnedBrick;
    bool inGround = false;
    bool spawnBrick = false;
    bool isReached = false;
    bool isJumped = false;
    float speedCount = 0.0f;
    float brickCount = 0.0f;
    Ref<GameManager> gm;
    float timer = 0.0f;
    Ref<Tween> glide_;  // the finish glide under way, absent once it is over
    RacerMechanics<PlayerScript> mechanics_{*this};
};

}  // namespace pw
