#include <algorithm>

#include "engine/core/Finite.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace pw {
namespace {

constexpr glm::vec3 kZero{0.0f};

}  // namespace

// An object whose placement is as it was when its entries were last put in step with it has
// nothing below it to move: what moved below it was marked, and is followed, on its own. An
// object that moved to another parent is marked as moved too, so its new parent and those above
// it learn here that they carry it.
void BulletScene::follow(const SceneObject& moved) {
    Carrier* c = carrier(moved);
    if (!c) return;
    if (const SceneObject* parent = moved.parent()) carry(*parent, false);
    c = carrier(moved);
    WorldPose pose = worldPoseOf(moved);
    if (c->placed && c->placed->samePose(pose)) return;
    followTree(moved, *c, pose);
}

void BulletScene::followTree(const SceneObject& object, Carrier& c, const WorldPose& pose) {
    c.placed = pose;
    const SlotId id = slotOf(object);
    if (id.index < firstOn_.size()) {
        for (BulletEntry* e = firstOn_[id.index]; e; e = e->nextOnObject) {
            if (e->object.slot() == id) place(*e, pose);
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        const SceneObject& child = *object.child(i);
        if (Carrier* below = carrier(child)) {
            followTree(child, *below, composedPose(pose, child.transform()));
        }
    }
}

// A body jumps to its object's new placement without pushing anything; fixed colliders and the
// triggers of bodies move with their objects. A placement that is not finite is not taken.
void BulletScene::place(BulletEntry& e, const WorldPose& pose) {
    if (pose.samePlacement(e.synced) || !allFinite(pose.position) || !allFinite(pose.rotation))
        return;
    e.synced = pose;
    if (e.isBody) {
        btRigidBody& rigid = e.rigid();
        rigid.setWorldTransform(toBt(pose.rotation, pose.position));
        rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    } else {
        e.bullet->setWorldTransform(
            toBt(pose.rotation, pose.position + pose.rotation * e.parts[0].offset));
    }
    if (!e.isBody || e.kinematic) {
        wake(e);
    } else {
        e.rigid().activate(true);
    }
}

void BulletScene::step(double seconds, const glm::vec3& gravity) {
    if (bodyEntries_.empty() && singleEntries_.empty()) return;  // an empty world stays as it is
    ++steps_;
    following_.clear();
    // Bodies whose switches changed leave and rejoin the Bullet world: by registration, as a
    // look at every body in turn would have them.
    std::sort(touched_.begin(), touched_.end());
    touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
    std::sort(touched_.begin(), touched_.end(),
              [this](std::uint32_t a, std::uint32_t b) { return bodies_[a].id < bodies_[b].id; });
    for (std::uint32_t slot : touched_) {
        BodyRecord& r = bodies_[slot];
        r.touched = false;
        if (r.id != 0 && !r.leaving && r.entry) applyBody(*r.entry, gravity);
    }
    touched_.clear();
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        BulletEntry& e = *moving_[i];
        if (e.applied != steps_) applyBody(e, gravity);
        e.wasActive = e.rigid().isActive();
    }
    world_->stepSimulation(static_cast<btScalar>(seconds), 0);
    for (BulletEntry* e : following_) followBody(*e);
    // A dynamic body's object follows it while it moves, and once more as it comes to rest; one
    // that a moving body woke moves again.
    for (BulletEntry* e : moving_) {
        if (e->wasActive || e->rigid().isActive()) followBody(*e);
    }
    sleepUnstirred();
}

// The switches read now, then the commands given since the last step. A kinematic body that is
// given none is left alone.
void BulletScene::applyBody(BulletEntry& e, const glm::vec3& gravity) {
    Rigidbody* given = e.rigidbody();
    if (!given) return;
    Rigidbody& body = *given;
    e.applied = steps_;
    if (body.isKinematic != e.kinematic || body.mass != e.mass ||
        body.freezeRotation != e.freezeRotation) {
        erase(e);
        configureBody(e, body);
        insert(e);
        // Bullet puts a body of mass 0 to sleep as it joins the world, and a sleeping kinematic
        // body beside a sleeping trigger is not collided: its overlaps would seem to end and
        // begin again. It stays awake through the step of the change.
        if (e.kinematic) wake(e);
    }
    if (e.kinematic && !body.newVelocity_ && !body.moveTarget_ && body.impulse_ == kZero) return;
    btRigidBody& rigid = e.rigid();
    if (!e.kinematic) {
        const btVector3 pull = body.useGravity ? toBt(gravity) : btVector3(0.0f, 0.0f, 0.0f);
        if (rigid.getGravity() != pull) {
            rigid.setGravity(pull);
            rigid.activate(true);
        }
        if (body.newVelocity_) rigid.setLinearVelocity(toBt(*body.newVelocity_));
        if (body.impulse_ != kZero) rigid.applyCentralImpulse(toBt(body.impulse_));
        if (body.newVelocity_ || body.impulse_ != kZero) rigid.activate(true);
    }
    if (body.moveTarget_) {
        btTransform t = rigid.getWorldTransform();
        t.setOrigin(toBt(*body.moveTarget_));
        rigid.setWorldTransform(t);
        if (e.kinematic) {
            wake(e);
            following_.push_back(&e);
        } else {
            rigid.setInterpolationWorldTransform(t);
            rigid.activate(true);
        }
    }
    body.newVelocity_.reset();
    body.impulse_ = kZero;
    body.moveTarget_.reset();
}

// A dynamic body's object goes where the step took the body; a kinematic body's only when it
// was moved to a position.
void BulletScene::followBody(BulletEntry& e) {
    Rigidbody* body = e.rigidbody();
    SceneObject* object = e.object.get();
    if (!body || !object) return;
    const btTransform& t = e.rigid().getWorldTransform();
    Transform& transform = object->transform();
    transform.setPosition(fromBt(t.getOrigin()));
    if (!e.kinematic) {
        transform.setRotation(fromBt(t.getRotation()));
        body->velocity_ =
            e.rigid().isActive() ? fromBt(e.rigid().getLinearVelocity()) : glm::vec3(0.0f);
    }
    e.synced = worldPoseOf(*object);
}

void BulletScene::wake(BulletEntry& e) {
    if (e.outOfWorld()) return;
    e.stirred = true;
    e.bullet->forceActivationState(ACTIVE_TAG);
    e.bullet->setDeactivationTime(0.0f);
    if (!e.awake) {
        e.awake = true;
        awake_.push_back(&e);
    }
}

// Entries left alone through a whole step go to sleep: Bullet stops updating their bounds and
// saving their state. A kinematic body sleeps at rest, as an awake one that was not moved is.
void BulletScene::sleepUnstirred() {
    for (std::size_t i = 0; i < awake_.size();) {
        BulletEntry& e = *awake_[i];
        if (e.stirred) {
            e.stirred = false;
            ++i;
            continue;
        }
        if (e.isBody) {
            e.rigid().setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
            e.rigid().setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        }
        e.bullet->forceActivationState(ISLAND_SLEEPING);
        e.awake = false;
        awake_[i] = awake_.back();
        awake_.pop_back();
    }
}

void BulletScene::overlaps(std::vector<Overlap>& out) const {
    out.clear();
    btDispatcher* dispatcher = world_->getDispatcher();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        auto* e0 = static_cast<const BulletEntry*>(m->getBody0()->getUserPointer());
        auto* e1 = static_cast<const BulletEntry*>(m->getBody1()->getUserPointer());
        if (!e0->trigger && !e1->trigger) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (pt.getDistance() > 0.0f) continue;
            const BulletPart* p0 = e0->partAt(pt.m_index0);
            const BulletPart* p1 = e1->partAt(pt.m_index1);
            if (!p0 || !p1) break;
            if (p0->id > p1->id) {
                std::swap(p0, p1);
                std::swap(e0, e1);
            }
            out.push_back(
                {p0->id, p1->id, p0->collider, p1->collider, e0->bodyObject, e1->bodyObject});
            break;
        }
    }
}

}  // namespace pw
