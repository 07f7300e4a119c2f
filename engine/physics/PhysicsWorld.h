#pragma once
#include <glm/vec3.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsCensus.h"
#include "engine/physics/Ray.h"
#include "engine/physics/TriggerTracker.h"

namespace pw {

class BulletScene;
class Collider;
class Rigidbody;

struct RayHit {
    Ref<Collider> collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// Whether a ray cast counts trigger colliders: as the world's setting says, or either way.
enum class TriggerHits { Global, Ignore, Collide };

// The runtime's physics: bodies and colliders on Bullet, ray casts and trigger contacts.
// A trigger contact is reported once when two colliders begin to overlap, one of them a trigger
// and at least one with a body; contacts found in a step are delivered after it, to the
// components of each collider's object and of its body's object. Bodies and colliders enabled or
// disabled during a tick take part from the next step. At each step the bodies and colliders of
// the objects whose transforms were handed out for change (and of those below them) are put
// where their objects are; the others are not looked at.
class PhysicsWorld : public PhysicsStepper {
  public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;

    glm::vec3 gravity() const { return gravity_; }
    void setGravity(const glm::vec3& g) { gravity_ = g; }
    bool raysHitTriggers() const { return raysHitTriggers_; }
    void setRaysHitTriggers(bool hit) { raysHitTriggers_ = hit; }

    // The first collider along the ray within maxDistance whose object's layer is in the mask.
    // A collider that contains the origin is not hit. Colliders stand where the last step left
    // them; ones enabled or disabled since count as they are now.
    std::optional<RayHit> raycast(const Ray& ray, float maxDistance = kUnbounded,
                                  LayerMask mask = kDefaultRaycastLayers,
                                  TriggerHits triggers = TriggerHits::Global);

    void simulate(double seconds) override;
    void deliverContacts() override;

    // What the simulation holds now, bodies and colliders enabled or disabled since included.
    PhysicsCensus census();

    // Room for as many bodies and colliders again as there are now, for contacts of them all,
    // with objects in slots up to `objectSlots`.
    void reserveAsMuchAgain(std::size_t objectSlots);

  private:
    friend class Collider;
    friend class Rigidbody;
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void touch(Rigidbody& body);
    // Hands the objects moved to another parent to the Bullet side and settles registrations.
    void settle();
    void notify(const Ref<Collider>& self, const ObjectRef& bodyObject, const Ref<Collider>& other);
    void tell(SceneObject& object, const Ref<Collider>& other);

    Runtime& runtime_;
    std::unique_ptr<BulletScene> scene_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    bool raysHitTriggers_ = true;
    std::uint64_t lastId_ = 0;  // registrations are numbered in order, never reused
    TriggerTracker tracker_;
    std::vector<Overlap> found_;
    std::vector<Overlap> began_;
    std::vector<Overlap> delivering_;
    std::vector<Ref<Component>> listeners_;
};

}  // namespace pw
