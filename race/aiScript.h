/*
 * Declares the component behind a computer racer, split into authored settings and running state.
 * The public data members are registered by name in fields(); the private ones are not, and start
 * from the defaults written beside them. The engine drives the racer through the protected hooks,
 * while other code uses the public methods, as the finish line does with failMethod.
 * RacerMechanics is handed this object and, as a friend, can work on both halves.
 */
#pragma once
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/physics/Rigidbody.h"
#include "race/RacerMechanics.h"
#include "race/RacerRanges.h"

namespace pw {

// Only named inside a Ref in this header, so a forward declaration is enough.
class GameManager;

// A computer racer: built like the runner (stack, probe, planks, falls) but it follows its
// route of waypoints, never drowns (the water puts it back on its route), plays no sounds and
// stops at the finish line.
class aiScript : public Component {
  public:
    Ref<Rigidbody> rb;
    Ref<Animator> playerAnim;
    float speed = 5.0f;
    float rotSpeed = 2.0f;
    ObjectRef _CollectBrickPos;
    float addValue = 0.0f;
    ObjectRef brickPrefab;
    ObjectRef rayPos;
    std::vector<ObjectRef> bridgePos;
    ObjectRef lastPos;
    Ref<ParticleSystem> bridgeSpawnEffect;
    Ref<ParticleSystem> deadEffect;
    Ref<ParticleSystem> fireFx;
    Ref<SkinnedMeshRenderer> orginalSkin;
    ObjectRef pointsParent;
    std::vector<ObjectRef> waypoints;  // the route still ahead; the first is the target
    ObjectRef CharactersParent;
    int wayNo = 0;

    void SetCharacter(int destroyNo);
    // finalEnd calls this on each trigger entry of an object tagged "ai", without checking for an
    // earlier call.
    void failMethod();
    void SpawnBridge();
    void rayMethod();

    bool hasStarted() const { return startGame; }

    // speed, rotSpeed and addValue also pass a range; the other entries, wayNo included, pass
    // none.
    static void fields(FieldTable<aiScript>& t) {
        t.field("rb", &aiScript::rb)
            .field("playerAnim", &aiScript::playerAnim)
            .field("speed", &aiScript::speed, kRacerSpeedRange)
            .field("rotSpeed", &aiScript::rotSpeed, kTurnRateRange)
            .field("_CollectBrickPos", &aiScript::_CollectBrickPos)
            .field("addValue", &aiScript::addValue, kStackSpacingRange)
            .field("brickPrefab", &aiScript::brickPrefab)
            .field("rayPos", &aiScript::rayPos)
            .field("bridgePos", &aiScript::bridgePos)
            .field("lastPos", &aiScript::lastPos)
            .field("bridgeSpawnEffect", &aiScript::bridgeSpawnEffect)
            .field("deadEffect", &aiScript::deadEffect)
            .field("fireFx", &aiScript::fireFx)
            .field("orginalSkin", &aiScript::orginalSkin)
            .field("pointsParent", &aiScript::pointsParent)
            .field("waypoints", &aiScript::waypoints)
            .field("CharactersParent", &aiScript::CharactersParent)
            .field("wayNo", &aiScript::wayNo);
    }

  protected:
    void onCreate() override;
    void onFirstRun() override;
    void onFrame() override;
    void onPhysics() override;
    void onTriggerEnter(Collider& other) override;

  private:
    // Befriends every instantiation, so the template can name the private members below; renaming
    // one can break it.
    template <class>
    friend class RacerMechanics;

    void MoveCharacter();
    void RespawnBrick();
    void playFire();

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
    // Stays last: members are initialised in declaration order, so the others are ready when this
    // one receives *this.
    RacerMechanics<aiScript> mechanics_{*this};
};

}  // namespace pw
