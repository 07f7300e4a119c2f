#pragma once
// Private to engine/physics: the Bullet side of the physics world.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldPose.h"

namespace pw {

class Collider;
class Rigidbody;

// One collider as Bullet sees it.
struct BulletPart {
    Ref<Collider> collider;
    std::uint64_t id = 0;
    glm::vec3 offset{0.0f};  // the shape's centre in its object's rotated frame
    std::unique_ptr<btCollisionShape> shape;
};

// What a Bullet collision object's user pointer names: a body, whose solid colliders are the
// children of one compound shape, or a single fixed or trigger collider. Entries hold handles
// only, so nothing dangles when a scene object goes.
struct BulletEntry {
    bool isBody = false;
    bool trigger = false;
    bool kinematic = false;
    std::uint64_t owner = 0;  // the body's id, for a body and its triggers; 0 when fixed
    Ref<Component> body;      // the body, or the body a trigger belongs to
    ObjectRef bodyObject;
    ObjectRef object;  // whose placement the entry follows
    WorldPose synced;  // the object's placement when the entry was last put in step with it
    float mass = 0.0f;
    bool freezeRotation = false;
    bool awake = false;    // a kinematic body or a single collider that Bullet simulates now
    bool stirred = false;  // it was made or moved since the last step ended
    BulletEntry* nextOnObject = nullptr;  // the next entry following the same object
    std::vector<BulletPart> parts;
    // A body's shape: its one part's own shape when that part sits at the body's origin, else
    // a compound of the parts.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionObject> bullet;

    // The part a contact or ray hit names by compound child index (-1 without a compound).
    const BulletPart* partAt(int childIndex) const;
    Rigidbody* rigidbody() const;
    btRigidBody& rigid() { return static_cast<btRigidBody&>(*bullet); }
};

// The world's bodies and colliders in a Bullet dynamics world. Registrations are settled by
// flush(), before each step and each ray cast, never while Bullet runs. Fixed colliders,
// triggers and kinematic bodies sleep (Bullet neither updates their bounds nor saves their
// state) except in the steps in which they were made or moved and the one after; dynamic
// bodies never sleep.
class BulletScene {
  public:
    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    void add(Collider& collider, std::uint64_t id);
    void add(Rigidbody& body, std::uint64_t id);
    void removeCollider(std::uint64_t id);
    void removeBody(std::uint64_t id);
    void flush();

    // Before following moved objects: chains the entries by the object they follow and notes
    // the objects that carry entries (their own or their descendants'), when the entries or
    // the hierarchy (by its version) changed since the last time.
    void prepareFollow(std::uint64_t hierarchy);
    // Puts the entries of the object and of those below it where the objects now are.
    void follow(const SceneObject& moved);
    // One step: bodies given their switches and commands, the simulation, and the objects of
    // moving bodies put where their bodies went.
    void step(double seconds, const glm::vec3& gravity);
    // Pairs overlapping at the last step with a trigger among them, in place of `out`'s contents.
    void overlaps(std::vector<Overlap>& out) const;
    const btCollisionWorld& world() const { return *world_; }
    std::optional<RayHit> raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                  bool hitTriggers);

  private:
    struct ColliderRecord {
        Ref<Collider> collider;
        std::uint64_t id;
    };
    struct BodyRecord {
        Ref<Rigidbody> body;
        std::uint64_t id;
    };
    struct Assignment;

    void settleBodies(const Assignment& wanted);
    void settleSingles(const Assignment& wanted);
    std::unique_ptr<BulletEntry> makeBody(Rigidbody& body, std::uint64_t id,
                                          const std::vector<Collider*>& solids);
    std::unique_ptr<BulletEntry> makeSingle(Collider& collider, std::uint64_t id, Rigidbody* owner);
    void configureBody(BulletEntry& entry, Rigidbody& body);
    void insert(BulletEntry& entry);
    // Takes the entry out of the Bullet world; discard() also forgets it for good.
    void erase(BulletEntry& entry);
    void discard(BulletEntry& entry);
    // An object that carries entries: the placement it had when they were last put in step
    // with it (none yet after the index was made).
    struct Carrier {
        SlotId object;
        std::optional<WorldPose> placed;
    };
    void index();
    Carrier* carrier(const SceneObject& object);
    void followTree(const SceneObject& object, Carrier& carrier, const WorldPose& pose);
    void place(BulletEntry& entry, const WorldPose& pose);
    void applyBody(BulletEntry& entry, Rigidbody& body, const glm::vec3& gravity);
    void followBody(BulletEntry& entry);
    // Keeps a kinematic body or single collider simulated until a step passes without a move.
    void wake(BulletEntry& entry);
    // Takes the entry off the list of awake entries that may go to sleep.
    void forget(BulletEntry& entry);
    void sleepUnstirred();

    std::vector<ColliderRecord> colliders_;
    std::vector<BodyRecord> bodies_;
    bool dirty_ = false;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<BulletEntry>> bodyEntries_;
    std::vector<std::unique_ptr<BulletEntry>> singleEntries_;
    std::vector<BulletEntry*> firstOn_;  // by the index of the followed object's slot
    std::vector<Carrier> carriers_;      // by the index of the carrying object's slot
    bool indexStale_ = true;
    std::uint64_t indexedHierarchy_ = 0;
    std::vector<BulletEntry*> awake_;      // the awake entries that may go to sleep
    std::vector<BulletEntry*> following_;  // this step's bodies whose objects follow them
};

}  // namespace pw
