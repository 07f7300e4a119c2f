#include "engine/physics/BulletScene.h"

#include <algorithm>
#include <map>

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

// A centre scaled beyond a float (by a scale composed from deep nesting) sits on the object.
BulletPart makePart(Collider& collider, std::uint64_t id) {
    ColliderShape shape = collider.shape();
    if (!allFinite(shape.offset)) shape.offset = glm::vec3(0.0f);
    return {Ref<Collider>(collider), id, shape.offset, makeBulletShape(shape)};
}

}  // namespace

// Which entries the registered components call for: each body with its solid colliders, and
// the colliders that stand alone (fixed ones and triggers) with the body they belong to.
struct BulletScene::Assignment {
    std::map<std::uint64_t, std::vector<Collider*>> solids;
    std::vector<std::pair<Collider*, std::uint64_t>> singles;
};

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
    for (auto& e : bodyEntries_) erase(*e);
    for (auto& e : singleEntries_) erase(*e);
}

void BulletScene::add(Collider& collider, std::uint64_t id) {
    colliders_.push_back({Ref<Collider>(collider), id});
    dirty_ = true;
}

void BulletScene::add(Rigidbody& body, std::uint64_t id) {
    bodies_.push_back({Ref<Rigidbody>(body), id});
    dirty_ = true;
}

void BulletScene::removeCollider(std::uint64_t id) {
    std::erase_if(colliders_, [id](const ColliderRecord& r) { return r.id == id; });
    dirty_ = true;
}

void BulletScene::removeBody(std::uint64_t id) {
    std::erase_if(bodies_, [id](const BodyRecord& r) { return r.id == id; });
    dirty_ = true;
}

void BulletScene::flush() {
    if (!dirty_) return;
    dirty_ = false;
    Assignment wanted;
    for (const ColliderRecord& r : colliders_) {
        Collider* c = r.collider.get();
        if (!c) continue;
        Rigidbody* body = c->attachedRigidbody();
        std::uint64_t owner = body ? body->physicsId_ : 0;
        if (owner && !c->isTrigger) {
            wanted.solids[owner].push_back(c);
        } else {
            wanted.singles.emplace_back(c, owner);
        }
    }
    settleBodies(wanted);
    settleSingles(wanted);
    indexStale_ = true;
}

void BulletScene::prepareFollow(std::uint64_t hierarchy) {
    if (!indexStale_ && hierarchy == indexedHierarchy_) return;
    indexStale_ = false;
    indexedHierarchy_ = hierarchy;
    index();
}

void BulletScene::index() {
    std::fill(firstOn_.begin(), firstOn_.end(), nullptr);
    std::fill(carriers_.begin(), carriers_.end(), Carrier{});
    auto chain = [this](BulletEntry& e) {
        e.nextOnObject = nullptr;
        const SceneObject* object = e.object.get();
        if (!object) return;
        const SlotId id = slotOf(*object);
        if (id.index >= firstOn_.size()) firstOn_.resize(id.index + 1, nullptr);
        e.nextOnObject = firstOn_[id.index];
        firstOn_[id.index] = &e;
        for (const SceneObject* o = object; o; o = o->parent()) {
            const SlotId at = slotOf(*o);
            if (at.index >= carriers_.size()) carriers_.resize(at.index + 1);
            if (carriers_[at.index].object == at) break;  // and so are the ones above it
            carriers_[at.index].object = at;
        }
    };
    for (auto& e : bodyEntries_) chain(*e);
    for (auto& e : singleEntries_) chain(*e);
}

BulletScene::Carrier* BulletScene::carrier(const SceneObject& object) {
    const SlotId id = slotOf(object);
    if (id.index >= carriers_.size() || carriers_[id.index].object != id) return nullptr;
    return &carriers_[id.index];
}

// Keeps the entries whose parts are unchanged and rebuilds the others, so that a body keeps
// its velocity when colliders come and go.
void BulletScene::settleBodies(const Assignment& wanted) {
    std::map<std::uint64_t, std::unique_ptr<BulletEntry>> old;
    for (auto& e : bodyEntries_) old[e->owner] = std::move(e);
    bodyEntries_.clear();
    static const std::vector<Collider*> kNone;
    for (const BodyRecord& r : bodies_) {
        Rigidbody* body = r.body.get();
        if (!body) continue;
        auto solids = wanted.solids.find(r.id);
        const std::vector<Collider*>& parts =
            solids == wanted.solids.end() ? kNone : solids->second;
        std::unique_ptr<BulletEntry> entry;
        if (auto it = old.find(r.id); it != old.end()) {
            entry = std::move(it->second);
            old.erase(it);
            bool same =
                std::equal(parts.begin(), parts.end(), entry->parts.begin(), entry->parts.end(),
                           [](Collider* c, const BulletPart& p) { return c->physicsId_ == p.id; });
            if (!same) {
                btVector3 velocity = entry->rigid().getLinearVelocity();
                discard(*entry);
                entry = makeBody(*body, r.id, parts);
                entry->rigid().setLinearVelocity(velocity);
            }
        } else {
            entry = makeBody(*body, r.id, parts);
        }
        bodyEntries_.push_back(std::move(entry));
    }
    for (auto& [id, entry] : old) discard(*entry);
}

void BulletScene::settleSingles(const Assignment& wanted) {
    std::map<std::uint64_t, std::unique_ptr<BulletEntry>> old;
    for (auto& e : singleEntries_) old[e->parts[0].id] = std::move(e);
    singleEntries_.clear();
    for (auto [collider, owner] : wanted.singles) {
        std::uint64_t id = collider->physicsId_;
        auto it = old.find(id);
        if (it != old.end() && it->second->owner == owner &&
            it->second->trigger == collider->isTrigger) {
            singleEntries_.push_back(std::move(it->second));
            old.erase(it);
            continue;
        }
        Rigidbody* body = owner ? collider->attachedRigidbody() : nullptr;
        singleEntries_.push_back(makeSingle(*collider, id, body));
    }
    for (auto& [id, entry] : old) discard(*entry);
}

std::unique_ptr<BulletEntry> BulletScene::makeBody(Rigidbody& body, std::uint64_t id,
                                                   const std::vector<Collider*>& solids) {
    auto e = std::make_unique<BulletEntry>();
    e->isBody = true;
    e->owner = id;
    e->body = Ref<Component>(body);
    e->bodyObject = ObjectRef(body.object());
    e->object = e->bodyObject;
    e->synced = worldPoseOf(body.object());
    for (Collider* c : solids) e->parts.push_back(makePart(*c, c->physicsId_));
    btCollisionShape* shape = nullptr;
    if (e->parts.size() == 1 && &solids[0]->object() == &body.object() &&
        e->parts[0].offset == glm::vec3(0.0f)) {
        shape = e->parts[0].shape.get();
    } else {
        e->compound = std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
        glm::quat toBody = glm::inverse(e->synced.rotation);
        for (std::size_t i = 0; i < solids.size(); ++i) {
            WorldPose at = worldPoseOf(solids[i]->object());
            glm::vec3 centre = at.position + at.rotation * e->parts[i].offset;
            e->compound->addChildShape(
                toBt(toBody * at.rotation, toBody * (centre - e->synced.position)),
                e->parts[i].shape.get());
        }
        shape = e->compound.get();
    }
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
    auto rigid = std::make_unique<btRigidBody>(info);
    rigid->setWorldTransform(toBt(e->synced.rotation, e->synced.position));
    rigid->setInterpolationWorldTransform(rigid->getWorldTransform());
    rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid->setUserPointer(e.get());
    e->bullet = std::move(rigid);
    configureBody(*e, body);
    insert(*e);
    return e;
}

std::unique_ptr<BulletEntry> BulletScene::makeSingle(Collider& collider, std::uint64_t id,
                                                     Rigidbody* owner) {
    auto e = std::make_unique<BulletEntry>();
    e->trigger = collider.isTrigger;
    e->owner = owner ? owner->physicsId_ : 0;
    if (owner) {
        e->body = Ref<Component>(owner);
        e->bodyObject = ObjectRef(owner->object());
    }
    e->object = ObjectRef(collider.object());
    e->synced = worldPoseOf(collider.object());
    e->parts.push_back(makePart(collider, id));
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(e->parts[0].shape.get());
    int flags = object->getCollisionFlags();
    if (e->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (owner)
        flags =
            (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    object->setCollisionFlags(flags);
    const WorldPose& p = e->synced;
    object->setWorldTransform(toBt(p.rotation, p.position + p.rotation * e->parts[0].offset));
    object->setUserPointer(e.get());
    e->bullet = std::move(object);
    wake(*e);
    insert(*e);
    return e;
}

// Mass, kinematic flag and rotation lock as the component has them now. A kinematic body sleeps
// once it stops; a dynamic one never does.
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
        rigid.forceActivationState(DISABLE_DEACTIVATION);
        float mass = std::max(body.mass, kMinMass);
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
}

void BulletScene::insert(BulletEntry& e) {
    if (e.isBody) {
        world_->addRigidBody(&e.rigid(), groupOf(e), maskOf(e));
    } else {
        world_->addCollisionObject(e.bullet.get(), groupOf(e), maskOf(e));
    }
}

void BulletScene::erase(BulletEntry& e) {
    if (e.isBody) {
        world_->removeRigidBody(&e.rigid());
    } else {
        world_->removeCollisionObject(e.bullet.get());
    }
}

void BulletScene::discard(BulletEntry& e) {
    erase(e);
    forget(e);
}

void BulletScene::forget(BulletEntry& e) {
    if (e.awake) std::erase(awake_, &e);
    e.awake = false;
}

}  // namespace pw
