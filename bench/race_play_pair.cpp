// Real play through the engine against Bullet alone at its floor, stepped alternately frame by
// frame: a level raced by the autopilot is recorded once (every object with a body or collider
// as it appears, moves, changes parent or layer, goes; the steps and the racers' ground probes),
// then replayed through the engine's scene objects and physics world, and as the requests Bullet
// alone would get from a game that knows its changes: objects added, moved and removed one by
// one, fixed and kinematic objects asleep unless moved in the step, forced bound updates off,
// the engine's collision groups, rays filtered by layer, and the trigger contacts read from the
// step's manifolds. At the end of the record both start over (outside the timing).
// Counters: each side's time per frame, their ratio "engine/floor", and the record's size.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/Alternate.h"
#include "bench/BulletFloor.h"
#include "bench/PlayRecord.h"
#include "engine/physics/Layers.h"

namespace {

using namespace pw::bench;

// 60 * 120 = 7200 frames, handed to recordLevel as its limit.
constexpr int kMaxFrames = 60 * 120;

btVector3 bt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
// Members are passed by name because Bullet's constructor takes w last while glm's usual one takes
// it first.
btQuaternion bt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

// The shape goes to the caller, who must keep it alive as long as an object uses it: Bullet's
// objects hold plain pointers to their shapes.
std::unique_ptr<btCollisionShape> bulletShape(const pw::ColliderShape& s) {
    using Kind = pw::ColliderShape::Kind;
    // Lower bound for a box's half extents, so a flat collider keeps some thickness: (0.5, 0, 0.5)
    // becomes (0.5, 0.0001, 0.5).
    constexpr float kThinnest = 1e-4f;
    if (s.kind == Kind::Sphere) return std::make_unique<btSphereShape>(s.radius);
    if (s.kind == Kind::Capsule) {
        // Bullet measures a capsule's height between the centres of its two end spheres. A
        // halfLength of 0.5 gives 1.0 here, and with a radius of 0.3 the capsule is 1.6 long
        // overall.
        float height = 2.0f * s.halfLength;
        if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(s.radius, height);
        if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(s.radius, height);
        // Axis 1 ends here, as does a value other than 0 or 2: Bullet's plain capsule stands along
        // y.
        return std::make_unique<btCapsuleShape>(s.radius, height);
    }
    return std::make_unique<btBoxShape>(bt(glm::max(s.halfExtents, glm::vec3(kThinnest))));
}

// The record replayed through the engine: one scene object per recorded object, made at set-up
// as an inactive root, put in place and activated when it appears. The roots wait in the
// reverse order of their appearance, the next one last.
class EngineReplay {
  public:
    // The record is kept by reference and read on every frame, so it must outlive the replay.
    explicit EngineReplay(const PlayRecord& record) : record_(record) {
        rt_.time().setFixedDeltaTime(record.fixedStep);
        objects_.resize(record.things.size());
        // Counts down without passing below zero in an unsigned index: three things are visited as
        // 2, 1, 0, and an empty record skips the loop. Slot i still holds thing i, whatever the
        // order of creation.
        for (std::size_t i = record.things.size(); i-- > 0;) {
            const Thing& t = record.things[i];
            pw::SceneObject& o = rt_.createObject("thing");
            o.setActive(false);
            if (t.body) t.body->applyTo(o.addComponent<pw::Rigidbody>());
            for (const ColliderCopy& c : t.colliders) c.addTo(o);
            objects_[i] = &o;
        }
    }

    // Steps and probes are changes too, so their order among the moves is kept as recorded. The
    // index must be below the number of recorded frames.
    void frame(std::size_t f) {
        for (const Change& c : record_.frames[f]) apply(c);
    }

    // Everything back to its state before it appeared, the world emptied.
    void rewind() {
        for (std::size_t i = objects_.size(); i-- > 0;) {
            objects_[i]->setActive(false);
            objects_[i]->setParent(nullptr, false);
        }
        rt_.physics().census();
    }
    long hits() const { return hits_; }

  private:
    // Step and Ray touch no object, so a negative thing is fine for them. The other operations
    // dereference o and need a valid index.
    void apply(const Change& c) {
        pw::SceneObject* o = c.thing >= 0 ? objects_[static_cast<std::size_t>(c.thing)] : nullptr;
        switch (c.op) {
            case Change::Op::Appear: {
                const Thing& t = record_.things[static_cast<std::size_t>(c.thing)];
                // The parent comes first because the pose written next is local to it. Activation
                // comes last, when pose, layer and body values are already in place.
                o->setParent(t.parent >= 0 ? objects_[static_cast<std::size_t>(t.parent)] : nullptr,
                             false);
                place(*o, t.local);
                o->setLayer(t.layer);
                // The constructor applied these values once, but later Body changes overwrite them
                // and rewind() does not restore them. A second pass would otherwise start with the
                // values the first one ended on.
                if (t.body) t.body->applyTo(*o->getComponent<pw::Rigidbody>());
                o->setActive(t.active);
                break;
            }
            case Change::Op::Active:
                o->setActive(c.flag);
                break;
            case Change::Op::Parent:
                // The change carries the local pose under the new parent, so it is written after
                // the switch.
                o->setParent(c.parent >= 0 ? objects_[static_cast<std::size_t>(c.parent)] : nullptr,
                             false);
                place(*o, c.pose);
                break;
            case Change::Op::Place:
                place(*o, c.pose);
                break;
            case Change::Op::Layer:
                o->setLayer(c.layer);
                break;
            case Change::Op::Body:
                // Valid just for a thing recorded with a body: the others were given no Rigidbody
                // at set-up.
                c.body.applyTo(*o->getComponent<pw::Rigidbody>());
                break;
            case Change::Op::Step:
                // The frame is as long as the fixed step set in the constructor, so one recorded
                // step stays one physics step.
                rt_.runFrame(record_.fixedStep);
                break;
            case Change::Op::Ray:
                hits_ += rt_.physics().raycast(c.ray, PlayRecorder::kProbe) ? 1 : 0;
                break;
        }
    }
    static void place(pw::SceneObject& o, const Pose& p) {
        pw::Transform& t = o.transform();
        t.localPosition = p.position;
        t.localRotation = p.rotation;
        t.localScale = p.scale;
    }

    const PlayRecord& record_;
    pw::Runtime rt_;
    std::vector<pw::SceneObject*> objects_;
    // Not cleared by rewind(), so it adds up over all passes, as the floor's count does.
    long hits_ = 0;
};

// The record's requests to Bullet alone, its objects made at set-up.
class FloorReplay {
  public:
    explicit FloorReplay(const PlayRecord& record) : record_(record) {
        // make() appends exactly one shape and one object per solid, so a solid's index in the
        // record is also its index in floor_.objects. The changes rely on this.
        for (const Solid& s : record.solids) make(s);
        in_.assign(record.solids.size(), false);
        // -1 matches no step number, as steps_ starts at 0, so a solid's first move is listed in
        // awake_.
        movedAt_.assign(record.solids.size(), -1);
    }

    void frame(std::size_t f) {
        for (const FloorChange& c : record_.floorFrames[f]) apply(c);
    }
    void rewind() {
        // Objects leave the world but stay owned by floor_, ready to be added again in the next
        // pass.
        for (std::size_t i = 0; i < in_.size(); ++i) {
            if (in_[i]) floor_.world.removeCollisionObject(floor_.objects[i].get());
        }
        in_.assign(in_.size(), false);
        awake_.clear();
    }
    long hits() const { return hits_; }
    long contacts() const { return contacts_; }

  private:
    enum Group : int {
        kDynamic = 1 << 1,
        kKinematic = 1 << 2,
        kFixed = 1 << 3,
        kBodyTrigger = 1 << 4,
        kFixedTrigger = 1 << 5,
    };
    static constexpr int kEvery = kDynamic | kKinematic | kFixed | kBodyTrigger | kFixedTrigger;

    // Rays see every layer but the one rays ignore, triggers included.
    struct ProbeFilter : btCollisionWorld::ClosestRayResultCallback {
        using ClosestRayResultCallback::ClosestRayResultCallback;
        // Decides by layer alone, in place of Bullet's test of groups and masks. The layer is the
        // user index, which the Add and Layer changes keep current.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return (pw::layerBit(o->getUserIndex()) & pw::kDefaultRaycastLayers) != 0;
        }
    };

    // Builds the object without adding it to the world. Kinematic and dynamic solids become rigid
    // bodies, the rest plain collision objects, and btRigidBody::upcast tells them apart later.
    void make(const Solid& s) {
        floor_.shapes.push_back(bulletShape(s.shape));
        btCollisionShape* shape = floor_.shapes.back().get();
        if (s.kind == SolidKind::Kinematic || s.kind == SolidKind::Dynamic) {
            const bool dynamic = s.kind == SolidKind::Dynamic;
            // Bullet treats zero mass as immovable by forces, so a kinematic body needs no inertia
            // either.
            const float mass = dynamic ? s.mass : 0.0f;
            btVector3 inertia(0.0f, 0.0f, 0.0f);
            if (dynamic) shape->calculateLocalInertia(mass, inertia);
            auto body = std::make_unique<btRigidBody>(
                btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
            if (!dynamic) {
                body->setCollisionFlags(body->getCollisionFlags() |
                                        btCollisionObject::CF_KINEMATIC_OBJECT);
            }
            if (s.freezeRotation) body->setAngularFactor(0.0f);
            floor_.objects.push_back(std::move(body));
            return;
        }
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        int flags = o->getCollisionFlags();
        // Such an object still gets contacts but pushes nothing. step() recognises triggers by
        // this flag.
        if (s.kind != SolidKind::Fixed) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // A plain collision object starts out flagged static; this kind trades that flag for the
        // kinematic one.
        if (s.kind == SolidKind::BodyTrigger) {
            flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) |
                    btCollisionObject::CF_KINEMATIC_OBJECT;
        }
        o->setCollisionFlags(flags);
        floor_.objects.push_back(std::move(o));
    }

    // Returns group and mask. Bullet pairs two objects when each one's mask holds the other's
    // group: Kinematic and FixedTrigger name each other and meet, while Fixed leaves out
    // kKinematic, so a kinematic body passes through it without a contact.
    static std::pair<int, int> groupOf(SolidKind k) {
        switch (k) {
            case SolidKind::Fixed:
                return {kFixed, kDynamic | kBodyTrigger};
            case SolidKind::FixedTrigger:
                return {kFixedTrigger, kDynamic | kKinematic | kBodyTrigger};
            case SolidKind::BodyTrigger:
                return {kBodyTrigger, kEvery};
            case SolidKind::Kinematic:
                return {kKinematic, kDynamic | kBodyTrigger | kFixedTrigger};
            case SolidKind::Dynamic:
                return {kDynamic, kEvery};
        }
        return {kFixed, kDynamic};
    }

    void apply(const FloorChange& c) {
        // Not used by Step and Ray, which concern no solid.
        const auto i = static_cast<std::size_t>(c.solid);
        switch (c.op) {
            case FloorChange::Op::Add: {
                const Solid& s = record_.solids[i];
                btCollisionObject& o = *floor_.objects[i];
                o.setUserIndex(c.layer);
                auto [group, mask] = groupOf(s.kind);
                if (auto* body = btRigidBody::upcast(&o)) {
                    floor_.world.addRigidBody(body, group, mask);
                    // Must follow addRigidBody, which gives a dynamic body the world's gravity and
                    // would overwrite a value set earlier.
                    body->setGravity(c.flag && s.kind == SolidKind::Dynamic
                                         ? floor_.world.getGravity()
                                         : btVector3(0.0f, 0.0f, 0.0f));
                } else {
                    floor_.world.addCollisionObject(&o, group, mask);
                }
                in_[i] = true;
                // The object entered the world at its old pose. Moving it now also wakes it if it
                // is not dynamic, so the next step refreshes its bounds.
                moveTo(i, c);
                // moveTo() leaves a dynamic body's activation alone, so it is set here, and the
                // body never falls asleep while it stands still.
                if (s.kind == SolidKind::Dynamic) o.forceActivationState(DISABLE_DEACTIVATION);
                break;
            }
            case FloorChange::Op::Remove:
                floor_.world.removeCollisionObject(floor_.objects[i].get());
                in_[i] = false;
                break;
            case FloorChange::Op::Place:
                moveTo(i, c);
                break;
            case FloorChange::Op::Layer:
                // Layers matter to the probes alone; group and mask follow from the kind, so the
                // object need not be added again.
                floor_.objects[i]->setUserIndex(c.layer);
                break;
            case FloorChange::Op::Gravity:
                if (auto* body = btRigidBody::upcast(floor_.objects[i].get())) {
                    body->setGravity(c.flag ? floor_.world.getGravity()
                                            : btVector3(0.0f, 0.0f, 0.0f));
                }
                break;
            case FloorChange::Op::Step:
                step();
                break;
            case FloorChange::Op::Ray: {
                btVector3 from = bt(c.ray.origin);
                // Bullet wants two end points. The direction must have unit length for the ray to
                // be kProbe long, as on the engine's side.
                btVector3 to = bt(c.ray.origin + c.ray.direction * PlayRecorder::kProbe);
                ProbeFilter ray(from, to);
                ray.m_collisionFilterGroup = ~0;
                floor_.world.rayTest(from, to, ray);
                hits_ += ray.hasHit() ? 1 : 0;
                break;
            }
        }
    }

    // A moved object that is not simulated is woken for the step, so its bounds and contacts
    // are brought up to date.
    void moveTo(std::size_t i, const FloorChange& c) {
        btCollisionObject& o = *floor_.objects[i];
        btTransform t(bt(c.rotation), bt(c.position));
        o.setWorldTransform(t);
        // Bullet derives a kinematic body's velocity from the gap between these two transforms.
        // Setting both makes the move a jump without speed.
        if (auto* body = btRigidBody::upcast(&o)) body->setInterpolationWorldTransform(t);
        if (record_.solids[i].kind == SolidKind::Dynamic) return;
        o.forceActivationState(ACTIVE_TAG);
        // Lists a solid once per step: with steps_ at 4, the first move stamps 4 and lists it, a
        // second move finds 4 and adds nothing. After the step the count is 5, and a move lists it
        // again.
        if (movedAt_[i] != steps_) {
            movedAt_[i] = steps_;
            awake_.push_back(i);
        }
    }

    void step() {
        // With zero substeps allowed, Bullet takes one step of exactly this length instead of
        // saving up time.
        floor_.world.stepSimulation(static_cast<btScalar>(record_.fixedStep), 0);
        btDispatcher& d = *floor_.world.getDispatcher();
        for (int m = 0; m < d.getNumManifolds(); ++m) {
            const btPersistentManifold* pm = d.getManifoldByIndexInternal(m);
            // Two solid objects touching are no trigger contact.
            if (pm->getBody0()->hasContactResponse() && pm->getBody1()->hasContactResponse())
                continue;
            for (int p = 0; p < pm->getNumContacts(); ++p) {
                // A manifold may also keep points that are close but still apart. The first
                // touching one counts for the pair: distances 0.01, -0.002 and -0.003 add one
                // contact.
                if (pm->getContactPoint(p).getDistance() <= 0.0f) {
                    ++contacts_;
                    break;
                }
            }
        }
        // Back to sleep once the step has used them, so unmoved objects cost no bound updates in
        // the next one. A solid removed since its move is skipped.
        for (std::size_t i : awake_) {
            if (in_[i]) floor_.objects[i]->forceActivationState(ISLAND_SLEEPING);
        }
        awake_.clear();
        ++steps_;
    }

    const PlayRecord& record_;
    BulletFloor floor_;
    std::vector<bool> in_;
    std::vector<long> movedAt_;
    std::vector<std::size_t> awake_;
    long steps_ = 0;
    long hits_ = 0;
    long contacts_ = 0;
};

void BM_RealPlayEngineOverFloor(benchmark::State& state) {
    // Declared before the two replays, which refer to it, so it is destroyed after them. It needs
    // at least one frame.
    const PlayRecord record = recordLevel(static_cast<int>(state.range(0)), kMaxFrames);
    EngineReplay engine(record);
    FloorReplay floor(record);
    std::size_t frame = 0;
    pw::bench::alternate(
        state, {"engine", "floor"}, [&] { engine.frame(frame); }, [&] { floor.frame(frame); },
        [&] {
            // Both sides read the same index, so it may move on only after both have run. With
            // three frames it goes 0, 1, 2, then back to 0 with both worlds rewound together.
            if (++frame < record.frames.size()) return;
            frame = 0;
            engine.rewind();
            floor.rewind();
        });
    // Totals over all passes, comparable because both sides replay the same frames equally often.
    if (engine.hits() != floor.hits()) {
        state.SkipWithError("the probes found different ground in the two replays");
    }
    // These describe one pass of the record, not the sum over the passes.
    state.counters["frames"] = static_cast<double>(record.frames.size());
    state.counters["adds"] = static_cast<double>(record.adds);
    state.counters["removes"] = static_cast<double>(record.removes);
    state.counters["moves"] = static_cast<double>(record.moves);
    state.counters["rays"] = static_cast<double>(record.rays);
}
BENCHMARK(BM_RealPlayEngineOverFloor)->Arg(1)->Arg(51)->Unit(benchmark::kMicrosecond);

}  // namespace
