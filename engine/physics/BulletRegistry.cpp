// Registrations of bodies and colliders, settled into entries one change at a time. A flush
// makes, rebuilds and takes away entries in the order a full settling of every registration
// would (bodies first, by registration, then the bodies that went; then the single colliders
// that came or changed, by registration, then those that went), so that the Bullet world sees
// the same sequence of additions and removals whatever the number of untouched entries.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace pw {

template <class Record>
std::uint32_t BulletScene::take(std::vector<Record>& records, std::vector<std::uint32_t>& free) {
    if (free.empty()) {
        records.emplace_back();
        return static_cast<std::uint32_t>(records.size() - 1);
    }
    const std::uint32_t slot = free.back();
    free.pop_back();
    return slot;
}

void BulletScene::add(Collider& collider, std::uint64_t id) {
    const std::uint32_t slot = take(colliders_, freeColliders_);
    ColliderRecord& r = colliders_[slot];
    r = ColliderRecord{};
    r.collider = Ref<Collider>(collider);
    r.id = id;
    collider.physicsSlot_ = slot;
    newColliders_.push_back(slot);
}

void BulletScene::add(Rigidbody& body, std::uint64_t id) {
    const std::uint32_t slot = take(bodies_, freeBodies_);
    BodyRecord& r = bodies_[slot];
    r.body = Ref<Rigidbody>(body);
    r.object = ObjectRef(body.object());
    r.id = id;
    r.fresh = true;
    r.changed = r.leaving = r.touched = false;
    r.entry = nullptr;
    r.solids.clear();
    body.physicsSlot_ = slot;
    newBodies_.push_back(slot);
}

void BulletScene::remove(Collider& collider) {
    colliders_[collider.physicsSlot_].leaving = true;
    leavingColliders_.push_back(collider.physicsSlot_);
}

void BulletScene::remove(Rigidbody& body) {
    bodies_[body.physicsSlot_].leaving = true;
    leavingBodies_.push_back(body.physicsSlot_);
}

void BulletScene::touch(Rigidbody& body) {
    touchSlot(body.physicsSlot_);
}

void BulletScene::touchSlot(std::uint32_t slot) {
    BodyRecord& r = bodies_[slot];
    if (r.touched) return;
    r.touched = true;
    touched_.push_back(slot);
}

void BulletScene::reparented(SceneObject& object) {
    reparented_.emplace_back(object);
}

bool BulletScene::pending() const {
    return !newColliders_.empty() || !leavingColliders_.empty() || !newBodies_.empty() ||
           !leavingBodies_.empty() || !reparented_.empty();
}

void BulletScene::flush() {
    if (!pending()) return;
    settleLeavers();
    for (std::uint32_t slot : newBodies_) {
        BodyRecord& b = bodies_[slot];
        if (b.leaving) continue;
        if (const SceneObject* o = b.object.get()) suspectBelow(*o);
    }
    for (const ObjectRef& ref : reparented_) {
        if (const SceneObject* o = ref.get()) suspectBelow(*o);
    }
    for (std::uint32_t slot : newColliders_) suspect(slot);
    for (std::uint32_t slot : suspects_) reassign(slot);
    settleBodies();
    settleSingles();
    for (std::uint32_t slot : leavingColliders_) {
        colliders_[slot] = ColliderRecord{};
        freeColliders_.push_back(slot);
    }
    for (std::uint32_t slot : leavingBodies_) {
        bodies_[slot].id = 0;
        bodies_[slot].solids.clear();
        freeBodies_.push_back(slot);
    }
    newColliders_.clear();
    leavingColliders_.clear();
    newBodies_.clear();
    leavingBodies_.clear();
    reparented_.clear();
    suspects_.clear();
}

// Colliders that went leave their body's parts or their own entry; bodies that went leave
// their colliders to be placed again.
void BulletScene::settleLeavers() {
    for (std::uint32_t slot : leavingColliders_) {
        ColliderRecord& r = colliders_[slot];
        if (r.single) {
            doomedSingles_.push_back(r.single);
            r.single = nullptr;
        } else if (r.settled && r.ownerSlot != kNoSlot && bodies_[r.ownerSlot].id == r.owner) {
            std::erase(bodies_[r.ownerSlot].solids, slot);
            changeParts(r.ownerSlot);
        }
    }
    for (std::uint32_t slot : leavingBodies_) {
        BodyRecord& b = bodies_[slot];
        if (b.entry) doomedBodies_.push_back(b.entry);
        b.entry = nullptr;
        for (std::uint32_t c : b.solids) suspect(c);
        if (const SceneObject* o = b.object.get()) suspectBelow(*o);
    }
}

void BulletScene::suspectBelow(const SceneObject& top) {
    walk_.clear();
    walk_.push_back(&top);
    while (!walk_.empty()) {
        const SceneObject& o = *walk_.back();
        walk_.pop_back();
        for (const auto& c : o.components()) {
            if (auto* collider = dynamic_cast<const Collider*>(c.get());
                collider && collider->physicsId_ != 0) {
                suspect(collider->physicsSlot_);
            }
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) walk_.push_back(o.child(i));
    }
}

void BulletScene::changeParts(std::uint32_t body) {
    BodyRecord& b = bodies_[body];
    if (b.changed) return;
    b.changed = true;
    changedBodies_.push_back(body);
}

void BulletScene::suspect(std::uint32_t slot) {
    ColliderRecord& r = colliders_[slot];
    if (r.suspect || r.leaving || r.id == 0) return;
    r.suspect = true;
    suspects_.push_back(slot);
}

// The body the collider belongs to now and whether it is a trigger; when either changed, it
// moves between its body's parts and an entry of its own.
void BulletScene::reassign(std::uint32_t slot) {
    ColliderRecord& r = colliders_[slot];
    r.suspect = false;
    Collider* collider = r.collider.get();
    if (!collider || r.leaving) return;
    Rigidbody* body = collider->attachedRigidbody();
    const std::uint64_t owner = body ? body->physicsId_ : 0;
    const std::uint32_t ownerSlot = owner ? body->physicsSlot_ : kNoSlot;
    const bool trigger = collider->isTrigger;
    if (r.settled && r.owner == owner && r.trigger == trigger) return;
    if (r.single) {
        doomedSingles_.push_back(r.single);
        r.single = nullptr;
    } else if (r.settled && r.ownerSlot != kNoSlot && bodies_[r.ownerSlot].id == r.owner) {
        std::erase(bodies_[r.ownerSlot].solids, slot);
        changeParts(r.ownerSlot);
    }
    r.settled = true;
    r.owner = owner;
    r.ownerSlot = ownerSlot;
    r.trigger = trigger;
    if (owner && !trigger) {
        BodyRecord& b = bodies_[ownerSlot];
        auto at = std::lower_bound(
            b.solids.begin(), b.solids.end(), r.id,
            [this](std::uint32_t s, std::uint64_t id) { return colliders_[s].id < id; });
        b.solids.insert(at, slot);
        changeParts(ownerSlot);
    } else {
        singlesWanted_.push_back(slot);
    }
}

// New bodies and bodies whose colliders changed, by registration; then the entries of the
// bodies that went, by registration.
void BulletScene::settleBodies() {
    for (std::uint32_t slot : newBodies_) {
        if (!bodies_[slot].leaving) rebuilds_.push_back(slot);
    }
    for (std::uint32_t slot : changedBodies_) {
        const BodyRecord& b = bodies_[slot];
        if (b.changed && !b.fresh && !b.leaving) rebuilds_.push_back(slot);
    }
    changedBodies_.clear();
    std::sort(rebuilds_.begin(), rebuilds_.end(),
              [this](std::uint32_t a, std::uint32_t b) { return bodies_[a].id < bodies_[b].id; });
    for (std::uint32_t slot : rebuilds_) rebuild(bodies_[slot]);
    rebuilds_.clear();
    std::sort(doomedBodies_.begin(), doomedBodies_.end(),
              [](const BulletEntry* a, const BulletEntry* b) { return a->id < b->id; });
    for (BulletEntry* e : doomedBodies_) {
        bodyEntries_[e->place] = nullptr;
        discard(*e);
    }
    if (!doomedBodies_.empty()) {
        std::erase(bodyEntries_, nullptr);
        for (std::size_t i = 0; i < bodyEntries_.size(); ++i) bodyEntries_[i]->place = i;
    }
    doomedBodies_.clear();
}

// A body's entry made anew with its solid colliders as they are; it keeps its velocity and its
// place among the bodies.
void BulletScene::rebuild(BodyRecord& b) {
    b.changed = false;
    Rigidbody* body = b.body.get();
    if (!body) return;
    solids_.clear();
    for (std::uint32_t c : b.solids) solids_.push_back(colliders_[c].collider.get());
    if (b.fresh) {
        b.fresh = false;
        b.entry = &makeBody(*body, b.id, solids_);
        b.entry->place = bodyEntries_.size();
        bodyEntries_.push_back(b.entry);
        // Commands given before the body joined are applied at its first step.
        touchSlot(static_cast<std::uint32_t>(&b - bodies_.data()));
        return;
    }
    const std::size_t at = b.entry->place;
    const btVector3 velocity = b.entry->rigid().getLinearVelocity();
    discard(*b.entry);
    b.entry = &makeBody(*body, b.id, solids_);
    b.entry->rigid().setLinearVelocity(velocity);
    b.entry->place = at;
    bodyEntries_[at] = b.entry;
}

// Single colliders that came or changed, by registration; then the entries they left, and
// those of the colliders that went, by registration.
void BulletScene::settleSingles() {
    std::sort(
        singlesWanted_.begin(), singlesWanted_.end(),
        [this](std::uint32_t a, std::uint32_t b) { return colliders_[a].id < colliders_[b].id; });
    for (std::uint32_t slot : singlesWanted_) {
        ColliderRecord& r = colliders_[slot];
        Collider* collider = r.collider.get();
        if (!collider) continue;
        Rigidbody* owner = r.owner ? bodies_[r.ownerSlot].body.get() : nullptr;
        r.single = &makeSingle(*collider, r.id, owner);
        r.single->place = singleEntries_.size();
        singleEntries_.push_back(r.single);
    }
    singlesWanted_.clear();
    std::sort(doomedSingles_.begin(), doomedSingles_.end(),
              [](const BulletEntry* a, const BulletEntry* b) { return a->id < b->id; });
    for (BulletEntry* e : doomedSingles_) {
        BulletEntry* last = singleEntries_.back();
        singleEntries_[e->place] = last;
        last->place = e->place;
        singleEntries_.pop_back();
        discard(*e);
    }
    doomedSingles_.clear();
}

}  // namespace pw
