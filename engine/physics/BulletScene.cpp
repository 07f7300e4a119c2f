#include "engine/physics/BulletScene.h"

#include <algorithm>

#include "engine/core/Finite.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace pw {
namespace {

// Collision groups: which kinds of entry meet. Fixed colliders never meet each other, and two
// parts of a body never meet (the pair filter below); a kinematic solid meets only dynamic
// solids and triggers.
enum Group : int {
    kDynamicSolid = 1 << 1,
    kKinematicSolid = 1 << 2,
    kFixedSolid = 1 << 3,
    kBodyTrigger = 1 << 4,
    kFixedTrigger = 1 << 5,
};
constexpr int kEveryGroup =
    kDynamicSolid | kKinematicSolid | kFixedSolid | kBodyTrigger | kFixedTrigger;

int groupOf(const BulletEntry& e) {
    if (e.isBody) return e.kinematic ? kKinematicSolid : kDynamicSolid;
    if (e.trigger) return e.owner ? kBodyTrigger : kFixedTrigger;
    return kFixedSolid;
}

int maskOf(const BulletEntry& e) {
    if (e.isBody && e.parts.empty()) return 0;
    switch (groupOf(e)) {
        case kKinematicSolid:
            return kDynamicSolid | kBodyTrigger | kFixedTrigger;
        case kFixedSolid:
            return kDynamicSolid | kBodyTrigger;
        case kFixedTrigger:
            return kDynamicSolid | kKinematicSolid | kBodyTrigger;
        default:
            return kEveryGroup;
    }
}

const BulletEntry& entryOf(const btBroadphaseProxy* proxy) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return *static_cast<const BulletEntry*>(object->getUserPointer());
}

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
            return false;
        }
        std::uint64_t owner = entryOf(a).owner;
        return owner == 0 || owner != entryOf(b).owner;
    }
};

constexpr float kMinMass = 1e-4f;
// A dynamic body slower than this, in metres and radians a second, is at rest.
constexpr float kRestSpeed = 0.05f;
constexpr float kRestTurn = 0.05f;

// A centre scaled beyond a float (by a scale composed from deep nesting) sits on the object.
BulletPart makePart(Collider& collider, std::uint64_t id) {
    ColliderShape shape = collider.shape();
    if (!allFinite(shape.offset)) shape.offset = glm::vec3(0.0f);
    return {Ref<Collider>(collider), id, shape.offset, makeBulletShape(shape)};
}

}  // namespace

const BulletPart* BulletEntry::partAt(int childIndex) const {
    if (!compound) return parts.empty() ? nullptr : &parts[0];
    if (childIndex < 0 || childIndex >= static_cast<int>(parts.size())) return nullptr;
    return &parts[static_cast<std::size_t>(childIndex)];
}

// The handle names the body registered with the entry, so it is a body when present.
Rigidbody* BulletEntry::rigidbody() const {
    return static_cast<Rigidbody*>(body.get());
}

BulletScene::BulletScene()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())) {
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Sleeping objects keep their bounds until they are moved and woken.
    world_->setForceUpdateAllAabbs(false);
}

BulletScene::~BulletScene() {
    for (BulletEntry* e : bodyEntries_) {
        if (e) erase(*e);
    }
    for (BulletEntry* e : singleEntries_) erase(*e);
}

void BulletScene::reserveAsMuchAgain(std::size_t objectSlots) {
    auto again = [](auto& list) { list.reserve(2 * list.size()); };
    again(colliders_);
    again(bodies_);
    freeColliders_.reserve(colliders_.capacity());
    freeBodies_.reserve(bodies_.capacity());
    const std::size_t live = bodyEntries_.size() + singleEntries_.size();
    entries_.reserve(2 * live);
    spare_.reserve(2 * live);
    while (entries_.size() < 2 * live) {
        entries_.push_back(std::make_unique<BulletEntry>());
        entries_.back()->parts.reserve(1);
        spare_.push_back(entries_.back().get());
    }
    bodyEntries_.reserve(2 * bodyEntries_.size());
    singleEntries_.reserve(2 * singleEntries_.size());
    awake_.reserve(2 * live);
    touched_.reserve(bodies_.capacity());
    following_.reserve(bodies_.capacity());
    moving_.reserve(bodies_.capacity());
    for (auto* list : {&newColliders_, &leavingColliders_, &suspects_, &singlesWanted_}) {
        list->reserve(colliders_.capacity());
    }
    for (auto* list : {&newBodies_, &leavingBodies_, &changedBodies_, &rebuilds_}) {
        list->reserve(bodies_.capacity());
    }
    doomedBodies_.reserve(bodies_.capacity());
    doomedSingles_.reserve(colliders_.capacity());
    reparented_.reserve(objectSlots);
    walk_.reserve(objectSlots);
    firstOn_.reserve(objectSlots);
    carriers_.reserve(objectSlots);
}

// An entry from the spare ones, or a new one.
BulletEntry& BulletScene::makeEntry() {
    if (spare_.empty()) {
        entries_.push_back(std::make_unique<BulletEntry>());
        return *entries_.back();
    }
    BulletEntry& e = *spare_.back();
    spare_.pop_back();
    return e;
}

BulletEntry& BulletScene::makeBody(Rigidbody& body, std::uint64_t id,
                                   const std::vector<Collider*>& solids) {
    BulletEntry& e = makeEntry();
    e.isBody = true;
    e.owner = id;
    e.id = id;
    e.body = Ref<Component>(body);
    e.bodyObject = ObjectRef(body.object());
    e.object = e.bodyObject;
    e.synced = worldPoseOf(body.object());
    for (Collider* c : solids) e.parts.push_back(makePart(*c, c->physicsId_));
    btCollisionShape* shape = nullptr;
    if (e.parts.size() == 1 && &solids[0]->object() == &body.object() &&
        e.parts[0].offset == glm::vec3(0.0f)) {
        shape = e.parts[0].shape.get();
    } else {
        // A tree of the children's bounds pays only with several children.
        const bool tree = solids.size() > 1;
        e.compound = std::make_unique<btCompoundShape>(tree, static_cast<int>(solids.size()));
        glm::quat toBody = glm::inverse(e.synced.rotation);
        for (std::size_t i = 0; i < solids.size(); ++i) {
            WorldPose at = worldPoseOf(solids[i]->object());
            glm::vec3 centre = at.position + at.rotation * e.parts[i].offset;
            e.compound->addChildShape(
                toBt(toBody * at.rotation, toBody * (centre - e.synced.position)),
                e.parts[i].shape.get());
        }
        shape = e.compound.get();
    }
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
    auto rigid = std::make_unique<btRigidBody>(info);
    rigid->setWorldTransform(toBt(e.synced.rotation, e.synced.position));
    rigid->setInterpolationWorldTransform(rigid->getWorldTransform());
    rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid->setUserPointer(&e);
    e.bullet = std::move(rigid);
    configureBody(e, body);
    insert(e);
    link(e);
    return e;
}

BulletEntry& BulletScene::makeSingle(Collider& collider, std::uint64_t id, Rigidbody* owner) {
    BulletEntry& e = makeEntry();
    e.trigger = collider.isTrigger;
    e.owner = owner ? owner->physicsId_ : 0;
    e.id = id;
    if (owner) {
        e.body = Ref<Component>(owner);
        e.bodyObject = ObjectRef(owner->object());
    }
    e.object = ObjectRef(collider.object());
    e.synced = worldPoseOf(collider.object());
    e.parts.push_back(makePart(collider, id));
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(e.parts[0].shape.get());
    int flags = object->getCollisionFlags();
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (owner)
        flags =
            (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    object->setCollisionFlags(flags);
    const WorldPose& p = e.synced;
    object->setWorldTransform(toBt(p.rotation, p.position + p.rotation * e.parts[0].offset));
    object->setUserPointer(&e);
    e.bullet = std::move(object);
    wake(e);
    insert(e);
    link(e);
    return e;
}

// Mass, kinematic flag and rotation lock as the component has them now. A kinematic body sleeps
// once it stops; a dynamic one once it has been all but still for two seconds, until something
// touches it or it is given a command.
void BulletScene::configureBody(BulletEntry& e, Rigidbody& body) {
    btRigidBody& rigid = e.rigid();
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (body.isKinematic) {
        rigid.setMassProps(0.0f, inertia);
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        rigid.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        body.velocity_ = glm::vec3(0.0f);
        wake(e);
    } else {
        forget(e);
        rigid.setSleepingThresholds(kRestSpeed, kRestTurn);
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0.0f);
        float mass = std::max(body.mass.get(), kMinMass);
        if (!e.parts.empty()) rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
        rigid.setMassProps(mass, inertia);
        rigid.setCollisionFlags(rigid.getCollisionFlags() &
                                ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    rigid.setAngularFactor(body.freezeRotation ? 0.0f : 1.0f);
    rigid.updateInertiaTensor();
    e.kinematic = body.isKinematic;
    e.mass = body.mass;
    e.freezeRotation = body.freezeRotation;
    if (e.kinematic) {
        unlistMoving(e);
    } else {
        listMoving(e);
    }
}

void BulletScene::listMoving(BulletEntry& e) {
    if (e.movingPlace < moving_.size() && moving_[e.movingPlace] == &e) return;
    e.movingPlace = moving_.size();
    moving_.push_back(&e);
}

void BulletScene::unlistMoving(BulletEntry& e) {
    if (e.movingPlace >= moving_.size() || moving_[e.movingPlace] != &e) return;
    BulletEntry* last = moving_.back();
    moving_[e.movingPlace] = last;
    last->movingPlace = e.movingPlace;
    moving_.pop_back();
}

void BulletScene::insert(BulletEntry& e) {
    if (e.outOfWorld()) return;
    if (e.isBody) {
        world_->addRigidBody(&e.rigid(), groupOf(e), maskOf(e));
    } else {
        world_->addCollisionObject(e.bullet.get(), groupOf(e), maskOf(e));
    }
}

void BulletScene::erase(BulletEntry& e) {
    if (e.outOfWorld()) return;
    if (e.isBody) {
        world_->removeRigidBody(&e.rigid());
    } else {
        world_->removeCollisionObject(e.bullet.get());
    }
}

// Out of the world, the lists and the index; its Bullet objects go, the entry waits for reuse.
void BulletScene::discard(BulletEntry& e) {
    erase(e);
    forget(e);
    unlink(e);
    if (e.isBody) unlistMoving(e);
    e.bullet.reset();
    e.compound.reset();
    e.parts.clear();
    e.body.reset();
    e.bodyObject.reset();
    e.object.reset();
    e.isBody = e.trigger = e.kinematic = e.stirred = false;
    e.owner = e.id = 0;
    spare_.push_back(&e);
}

void BulletScene::forget(BulletEntry& e) {
    if (e.awake) std::erase(awake_, &e);
    e.awake = false;
}

// The follow index: each entry is chained on the slot of the object it follows, and that object
// and every one above it carry it.
void BulletScene::link(BulletEntry& e) {
    const SceneObject* object = e.object.get();
    if (!object) return;
    const std::uint32_t at = slotOf(*object).index;
    if (at >= firstOn_.size()) firstOn_.resize(at + 1, nullptr);
    e.chain = at;
    e.prevOnObject = nullptr;
    e.nextOnObject = firstOn_[at];
    if (e.nextOnObject) e.nextOnObject->prevOnObject = &e;
    firstOn_[at] = &e;
    carry(*object, true);
}

void BulletScene::unlink(BulletEntry& e) {
    if (e.prevOnObject) {
        e.prevOnObject->nextOnObject = e.nextOnObject;
    } else if (e.chain < firstOn_.size() && firstOn_[e.chain] == &e) {
        firstOn_[e.chain] = e.nextOnObject;
    }
    if (e.nextOnObject) e.nextOnObject->prevOnObject = e.prevOnObject;
    e.prevOnObject = e.nextOnObject = nullptr;
}

BulletScene::Carrier& BulletScene::carrierSlot(const SceneObject& object) {
    const SlotId id = slotOf(object);
    if (id.index >= carriers_.size()) carriers_.resize(id.index + 1);
    Carrier& c = carriers_[id.index];
    if (c.object != id) c = {id, std::nullopt};
    return c;
}

BulletScene::Carrier* BulletScene::carrier(const SceneObject& object) {
    const SlotId id = slotOf(object);
    if (id.index >= carriers_.size() || carriers_[id.index].object != id) return nullptr;
    return &carriers_[id.index];
}

// A new entry was put in step with its object as the object is now, which need not be where an
// object above it was when it was last followed; every carrier on the way up forgets that.
// Without `stale` the walk stops at the first object that already carries: so do those above.
void BulletScene::carry(const SceneObject& object, bool stale) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        Carrier* known = carrier(*o);
        if (known && !stale) return;
        Carrier& c = known ? *known : carrierSlot(*o);
        if (stale) c.placed.reset();
    }
}

}  // namespace pw
