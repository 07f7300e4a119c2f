/*
 * Drives one physics step and reports the trigger contacts it starts. Colliders and bodies
 * register here under increasing ids; simulate() settles those registrations, moves what scripts
 * moved, steps Bullet, then compares the overlaps found with the previous step's. The new ones
 * wait in began_ until deliverContacts() tells the components concerned. Ray casts and the census
 * settle first too, so they see registrations as they are now.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace pw {

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : runtime_(runtime), scene_(std::make_unique<BulletScene>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::add(Collider& collider) {
    collider.physicsId_ = ++lastId_;
    scene_->add(collider, collider.physicsId_);
}

void PhysicsWorld::remove(Collider& collider) {
    scene_->remove(collider);
    // Cleared only after the scene has let go, so the id still stands while the removal runs.
    collider.physicsId_ = 0;
}

void PhysicsWorld::add(Rigidbody& body) {
    body.physicsId_ = ++lastId_;
    scene_->add(body, body.physicsId_);
}

void PhysicsWorld::remove(Rigidbody& body) {
    scene_->remove(body);
    body.physicsId_ = 0;
}

void PhysicsWorld::touch(Rigidbody& body) {
    scene_->touch(body);
}

void PhysicsWorld::settle() {
    runtime_.takeReparented([this](SceneObject& o) { scene_->reparented(o); });
    scene_->flush();
}

std::optional<RayHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                            TriggerHits triggers) {
    // Ignore needs no case of its own: it differs from Collide, so the comparison gives false.
    bool hitTriggers =
        triggers == TriggerHits::Global ? raysHitTriggers_ : triggers == TriggerHits::Collide;
    settle();
    return scene_->raycast(ray, maxDistance, mask, hitTriggers);
}

void PhysicsWorld::simulate(double seconds) {
    settle();
    // Follows settle(), so moved objects are placed against registrations and parents that are
    // already up to date.
    runtime_.takeMoved([this](const SceneObject& moved) { scene_->follow(moved); });
    scene_->step(seconds, gravity_);
    scene_->overlaps(found_);
    // The update empties began_ before filling it, so contacts must be delivered before the next
    // simulate() or they are lost.
    tracker_.update(found_, began_);
}

void PhysicsWorld::deliverContacts() {
    // The batch is moved aside so that handlers run over a list no step writes to; swapping also
    // keeps both buffers' storage.
    delivering_.swap(began_);
    began_.clear();
    for (const Overlap& o : delivering_) {
        notify(o.a, o.bodyA, o.b);
        notify(o.b, o.bodyB, o.a);
    }
    delivering_.clear();
}

void PhysicsWorld::reserveAsMuchAgain(std::size_t objectSlots) {
    scene_->reserveAsMuchAgain(objectSlots);
    // Every collider in a contact at once, with room to spare.
    const std::size_t contacts = 2 * scene_->colliders();
    found_.reserve(contacts);
    began_.reserve(contacts);
    delivering_.reserve(contacts);
    tracker_.reserve(contacts);
    listeners_.reserve(64);
}

PhysicsCensus PhysicsWorld::census() {
    settle();
    return censusOf(scene_->world());
}

// The collider's object hears of the other collider, and so does its body's object.
void PhysicsWorld::notify(const Ref<Collider>& self, const ObjectRef& bodyObject,
                          const Ref<Collider>& other) {
    Collider* mine = self.get();
    // An earlier handler in the same batch may have destroyed this collider.
    if (!mine) return;
    SceneObject& own = mine->object();
    tell(own, other);
    // Looked up after the first tell, whose handlers may have destroyed it. When collider and body
    // share an object, it is told once.
    if (SceneObject* body = bodyObject.get(); body && body != &own) tell(*body, other);
}

// The components present now, through handles kept in storage of the world's own (a handler
// may add components, which are not told, or take others away, which are then passed over).
void PhysicsWorld::tell(SceneObject& object, const Ref<Collider>& other) {
    // listeners_ works as a stack: a nested call appends from its own start and cuts back to it,
    // leaving the outer call's handles in place.
    const std::size_t from = listeners_.size();
    for (auto& c : object.components()) listeners_.emplace_back(c.get());
    // Goes by index because a nested call may grow the vector and invalidate iterators.
    for (std::size_t i = from; i < listeners_.size(); ++i) {
        Component* c = listeners_[i].get();
        Collider* collider = other.get();
        if (!collider) break;
        if (c && c->isActiveAndEnabled()) c->onTriggerEnter(*collider);
    }
    listeners_.resize(from);
}

}  // namespace pw
