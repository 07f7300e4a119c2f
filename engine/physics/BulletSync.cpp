#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace pw {
namespace {

constexpr glm::vec3 kZero{0.0f};

}  // namespace

void BulletScene::step(double seconds, const glm::vec3& gravity) {
    flush();
    for (auto& e : bodyEntries_) syncBody(*e, gravity);
    for (auto& e : singleEntries_) syncSingle(*e);
    world_->stepSimulation(static_cast<btScalar>(seconds), 0);
    for (auto& e : bodyEntries_) followBody(*e);
}

// The body takes its object's placement when a script moved the object (a kinematic body then
// jumps there without pushing anything), then the commands given since the last step.
void BulletScene::syncBody(BulletEntry& e, const glm::vec3& gravity) {
    Rigidbody* body = e.rigidbody();
    SceneObject* object = e.object.get();
    if (!body || !object) return;
    btRigidBody& rigid = e.rigid();
    if (body->isKinematic != e.kinematic || body->mass != e.mass ||
        body->freezeRotation != e.freezeRotation) {
        erase(e);
        configureBody(e, *body);
        insert(e);
    }
    WorldPose now = worldPoseOf(*object);
    if (!now.samePlacement(e.synced)) {
        rigid.setWorldTransform(toBt(now.rotation, now.position));
        rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
        e.synced = now;
    }
    e.moved = false;
    if (!e.kinematic) {
        rigid.setGravity(body->useGravity ? toBt(gravity) : btVector3(0.0f, 0.0f, 0.0f));
        if (body->newVelocity_) rigid.setLinearVelocity(toBt(*body->newVelocity_));
        if (body->impulse_ != kZero) rigid.applyCentralImpulse(toBt(body->impulse_));
    }
    if (body->moveTarget_) {
        btTransform t = rigid.getWorldTransform();
        t.setOrigin(toBt(*body->moveTarget_));
        rigid.setWorldTransform(t);
        if (!e.kinematic) rigid.setInterpolationWorldTransform(t);
        e.moved = true;
    }
    if (e.kinematic) body->velocity_ = kZero;
    body->newVelocity_.reset();
    body->impulse_ = kZero;
    body->moveTarget_.reset();
}

// Fixed colliders and the triggers of bodies follow their objects.
void BulletScene::syncSingle(BulletEntry& e) {
    SceneObject* object = e.object.get();
    if (!object) return;
    WorldPose now = worldPoseOf(*object);
    if (now.samePlacement(e.synced)) return;
    e.synced = now;
    e.bullet->setWorldTransform(
        toBt(now.rotation, now.position + now.rotation * e.parts[0].offset));
}

// A dynamic body's object goes where the step took the body; a kinematic body's only when it
// was moved to a position.
void BulletScene::followBody(BulletEntry& e) {
    if (e.kinematic && !e.moved) return;
    Rigidbody* body = e.rigidbody();
    SceneObject* object = e.object.get();
    if (!body || !object) return;
    const btTransform& t = e.rigid().getWorldTransform();
    Transform& transform = object->transform();
    transform.setPosition(fromBt(t.getOrigin()));
    if (!e.kinematic) {
        transform.setRotation(fromBt(t.getRotation()));
        body->velocity_ = fromBt(e.rigid().getLinearVelocity());
    }
    e.synced = worldPoseOf(*object);
}

std::vector<Overlap> BulletScene::overlaps() const {
    std::vector<Overlap> out;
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
    return out;
}

}  // namespace pw
