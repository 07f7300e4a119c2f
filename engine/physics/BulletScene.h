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
    bool moved = false;  // a kinematic body moved to a position in this step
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
// flush(), before each step and each ray cast, never while Bullet runs.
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

    // One step: bodies put in step with their objects and commands, the simulation, and the
    // objects of moving bodies put where their bodies went.
    void step(double seconds, const glm::vec3& gravity);
    // Pairs overlapping at the last step with a trigger among them.
    std::vector<Overlap> overlaps() const;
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
    void configureBody(BulletEntry& entry, const Rigidbody& body);
    void insert(BulletEntry& entry);
    void erase(BulletEntry& entry);
    void syncBody(BulletEntry& entry, const glm::vec3& gravity);
    void syncSingle(BulletEntry& entry);
    void followBody(BulletEntry& entry);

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
};

}  // namespace pw
