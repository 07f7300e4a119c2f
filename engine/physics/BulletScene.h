#pragma once
// Private to engine/physics: the Bullet side of the physics world.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/BlockPool.h"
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
    static void* operator new(std::size_t size) { return BlockPool::take(size); }
    static void operator delete(void* block, std::size_t size) { BlockPool::give(block, size); }

    bool isBody = false;
    bool trigger = false;
    bool kinematic = false;
    std::uint64_t owner = 0;  // the body's id, for a body and its triggers; 0 when fixed
    std::uint64_t id = 0;     // the body's or the single collider's registration
    Ref<Component> body;      // the body, or the body a trigger belongs to
    ObjectRef bodyObject;
    ObjectRef object;  // whose placement the entry follows
    WorldPose synced;  // the object's placement when the entry was last put in step with it
    float mass = 0.0f;
    bool freezeRotation = false;
    bool awake = false;    // a kinematic body or a single collider that Bullet simulates now
    bool stirred = false;  // it was made or moved since the last step ended
    // The entries following objects in the same slot of the object table, linked both ways.
    BulletEntry* prevOnObject = nullptr;
    BulletEntry* nextOnObject = nullptr;
    std::uint32_t chain = 0;      // that slot
    std::size_t place = 0;        // where it stands in the scene's list of bodies or singles
    std::size_t movingPlace = 0;  // a dynamic body's place in the list of dynamic bodies
    std::uint64_t applied = 0;    // the last step that applied the body's switches and commands
    bool wasActive = false;       // a dynamic body that Bullet simulated as the step began
    std::vector<BulletPart, PoolAllocator<BulletPart>> parts;
    // A body's shape: its one part's own shape when that part sits at the body's origin, else
    // a compound of the parts.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionObject> bullet;

    // The part a contact or ray hit names by compound child index (-1 without a compound).
    const BulletPart* partAt(int childIndex) const;
    Rigidbody* rigidbody() const;
    btRigidBody& rigid() { return static_cast<btRigidBody&>(*bullet); }
    // A kinematic body without solid colliders meets nothing and goes nowhere by itself: it
    // stays out of the Bullet world (its triggers, entries of their own, are in it).
    bool outOfWorld() const { return isBody && kinematic && parts.empty(); }
};

// The world's bodies and colliders in a Bullet dynamics world. Registrations are settled by
// flush(), before each step and each ray cast, never while Bullet runs, and only the entries
// that the changes since the last flush touch are made, rebuilt or taken away, in the order of
// their registrations. Fixed colliders, triggers and kinematic bodies sleep (Bullet neither
// updates their bounds nor saves their state) except in the steps in which they were made or
// moved and the one after; dynamic bodies sleep once they rest, until a moving body touches them
// or they are moved or given a command. A step looks at the dynamic bodies and at the kinematic
// ones whose switches changed or that were given commands.
class BulletScene {
  public:
    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    void add(Collider& collider, std::uint64_t id);
    void add(Rigidbody& body, std::uint64_t id);
    void remove(Collider& collider);
    void remove(Rigidbody& body);
    // A switch of the body changed or it was given a command.
    void touch(Rigidbody& body);
    // The object moved to another parent: the colliders on it and below it may belong to
    // another body now.
    void reparented(SceneObject& object);
    void flush();
    // Room for as many registrations and entries again as there are, and for objects in slots up
    // to `objectSlots`, so that play that stays within that makes no heap allocations.
    void reserveAsMuchAgain(std::size_t objectSlots);
    // Registration records made so far.
    std::size_t colliders() const { return colliders_.size(); }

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
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
    // A registered collider, as last settled: the body it belongs to and whether it is a
    // trigger; a solid collider of a body is a part of the body's entry, any other has its own.
    struct ColliderRecord {
        Ref<Collider> collider;
        std::uint64_t id = 0;  // 0 while the record is free
        std::uint64_t owner = 0;
        std::uint32_t ownerSlot = kNoSlot;
        bool trigger = false;
        bool settled = false;
        bool leaving = false;
        bool suspect = false;  // to be looked at again in this flush
        BulletEntry* single = nullptr;
    };
    struct BodyRecord {
        Ref<Rigidbody> body;
        ObjectRef object;
        std::uint64_t id = 0;  // 0 while the record is free
        bool fresh = true;     // no entry made yet
        bool changed = false;  // its solid colliders changed since the entry was made
        bool leaving = false;
        bool touched = false;  // switches or commands to look at in the next step
        BulletEntry* entry = nullptr;
        // Its solid colliders' records, by registration.
        std::vector<std::uint32_t, PoolAllocator<std::uint32_t>> solids;
    };

    template <class Record>
    static std::uint32_t take(std::vector<Record>& records, std::vector<std::uint32_t>& free);
    bool pending() const;
    void settleLeavers();
    void suspectBelow(const SceneObject& object);
    void suspect(std::uint32_t collider);
    void reassign(std::uint32_t collider);
    void changeParts(std::uint32_t body);
    void settleBodies();
    void settleSingles();
    void rebuild(BodyRecord& record);

    BulletEntry& makeEntry();
    BulletEntry& makeBody(Rigidbody& body, std::uint64_t id, const std::vector<Collider*>& solids);
    BulletEntry& makeSingle(Collider& collider, std::uint64_t id, Rigidbody* owner);
    void configureBody(BulletEntry& entry, Rigidbody& body);
    void insert(BulletEntry& entry);
    // Takes the entry out of the Bullet world; discard() also forgets it for good and keeps it
    // for reuse.
    void erase(BulletEntry& entry);
    void discard(BulletEntry& entry);
    void dropBody(BulletEntry& entry);
    void dropSingle(BulletEntry& entry);

    // An object that carries entries (its own or its descendants'): the placement it had when
    // they were last put in step with it (none while entries below it may be out of step).
    struct Carrier {
        SlotId object;
        std::optional<WorldPose> placed;
    };
    void link(BulletEntry& entry);
    void unlink(BulletEntry& entry);
    Carrier& carrierSlot(const SceneObject& object);
    Carrier* carrier(const SceneObject& object);
    // Marks the object and those above it as carriers; with `stale`, none of them keeps its
    // placement.
    void carry(const SceneObject& object, bool stale);
    void followTree(const SceneObject& object, Carrier& carrier, const WorldPose& pose);
    void place(BulletEntry& entry, const WorldPose& pose);
    void touchSlot(std::uint32_t body);
    void applyBody(BulletEntry& entry, const glm::vec3& gravity);
    // Keeps the list of dynamic bodies as the entry's kinematic flag now says.
    void listMoving(BulletEntry& entry);
    void unlistMoving(BulletEntry& entry);
    void followBody(BulletEntry& entry);
    // Keeps a kinematic body or single collider simulated until a step passes without a move.
    void wake(BulletEntry& entry);
    // Takes the entry off the list of awake entries that may go to sleep.
    void forget(BulletEntry& entry);
    void sleepUnstirred();

    std::vector<ColliderRecord> colliders_;
    std::vector<std::uint32_t> freeColliders_;
    std::vector<BodyRecord> bodies_;
    std::vector<std::uint32_t> freeBodies_;
    // Changes since the last flush.
    std::vector<std::uint32_t> newColliders_;
    std::vector<std::uint32_t> leavingColliders_;
    std::vector<std::uint32_t> newBodies_;
    std::vector<std::uint32_t> leavingBodies_;
    std::vector<ObjectRef> reparented_;
    // Work lists of a flush, kept for their storage.
    std::vector<std::uint32_t> suspects_;
    std::vector<std::uint32_t> changedBodies_;
    std::vector<std::uint32_t> rebuilds_;
    std::vector<std::uint32_t> singlesWanted_;
    std::vector<BulletEntry*> doomedBodies_;
    std::vector<BulletEntry*> doomedSingles_;
    std::vector<Collider*> solids_;
    std::vector<const SceneObject*> walk_;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<BulletEntry>> entries_;  // every entry made, live or spare
    std::vector<BulletEntry*> spare_;
    std::vector<BulletEntry*> bodyEntries_;  // by registration
    std::vector<BulletEntry*> moving_;       // the dynamic bodies, in no order
    std::vector<std::uint32_t> touched_;     // bodies to look at in the next step
    std::uint64_t steps_ = 0;
    std::vector<BulletEntry*> singleEntries_;  // in no order
    std::vector<BulletEntry*> firstOn_;        // by the index of the followed object's slot
    std::vector<Carrier> carriers_;            // by the index of the carrying object's slot
    std::vector<BulletEntry*> awake_;          // the awake entries that may go to sleep
    std::vector<BulletEntry*> following_;      // this step's bodies whose objects follow them
};

}  // namespace pw
