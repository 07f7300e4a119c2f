#pragma once
// The physics of a level as the autopilot plays it, recorded for replay: every scene object
// with a body or collider (and every object above one) as it appears, moves, changes parent,
// layer or activity, the body switches, the physics steps and the racers' ground probes. Two
// replays come from one record: the scene changes for the engine, and what Bullet alone would be
// asked for (objects added, moved, removed, steps and rays) for the floor.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "bench/RaceLevel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WorldPose.h"
#include "race/PlayerScript.h"
#include "race/aiScript.h"

namespace pw::bench {

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    bool operator==(const Pose&) const = default;
};

inline Pose localPoseOf(const SceneObject& o) {
    const Transform& t = o.transform();
    return {t.localPosition, t.localRotation, t.localScale};
}

struct BodyCopy {
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    bool operator==(const BodyCopy&) const = default;

    static BodyCopy of(const Rigidbody& b) {
        return {b.mass, b.useGravity, b.isKinematic, b.freezeRotation};
    }
    void applyTo(Rigidbody& b) const {
        b.mass = mass;
        b.useGravity = useGravity;
        b.isKinematic = isKinematic;
        b.freezeRotation = freezeRotation;
    }
};

// A collider's authored fields.
struct ColliderCopy {
    ColliderShape::Kind kind = ColliderShape::Kind::Box;
    bool trigger = false;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    float radius = 0.5f;
    float height = 2.0f;
    Axis direction = Axis::Y;

    static ColliderCopy of(const Collider& c) {
        ColliderCopy out;
        out.kind = c.shape().kind;
        out.trigger = c.isTrigger;
        out.center = c.center;
        if (auto* box = dynamic_cast<const BoxCollider*>(&c)) out.size = box->size;
        if (auto* ball = dynamic_cast<const SphereCollider*>(&c)) out.radius = ball->radius;
        if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
            out.radius = capsule->radius;
            out.height = capsule->height;
            out.direction = capsule->direction;
        }
        return out;
    }
    Collider& addTo(SceneObject& o) const {
        Collider* c = nullptr;
        switch (kind) {
            case ColliderShape::Kind::Box:
                c = &o.addComponent<BoxCollider>();
                static_cast<BoxCollider*>(c)->size = size;
                break;
            case ColliderShape::Kind::Sphere:
                c = &o.addComponent<SphereCollider>();
                static_cast<SphereCollider*>(c)->radius = radius;
                break;
            case ColliderShape::Kind::Capsule: {
                auto& capsule = o.addComponent<CapsuleCollider>();
                capsule.radius = radius;
                capsule.height = height;
                capsule.direction = direction;
                c = &capsule;
                break;
            }
        }
        c->isTrigger = trigger;
        c->center = center;
        return *c;
    }
};

// A recorded scene object as it first appeared.
struct Thing {
    int parent = -1;
    Pose local;
    int layer = 0;
    bool active = true;
    std::optional<BodyCopy> body;
    std::vector<ColliderCopy> colliders;
};

// One change of the scene as the engine replays it.
struct Change {
    enum class Op { Appear, Active, Parent, Place, Layer, Body, Step, Ray };
    Op op;
    int thing = -1;
    int parent = -1;
    Pose pose;
    bool flag = false;
    int layer = 0;
    BodyCopy body;
    Ray ray;
};

// How Bullet alone holds a collider: fixed, a trigger (fixed or moving with a body), or the
// shape of a kinematic or dynamic body.
enum class SolidKind { Fixed, FixedTrigger, BodyTrigger, Kinematic, Dynamic };

struct Solid {
    SolidKind kind;
    ColliderShape shape;  // world units
    float mass = 1.0f;
    bool freezeRotation = false;
};

// One request to Bullet alone.
struct FloorChange {
    enum class Op { Add, Remove, Place, Layer, Gravity, Step, Ray };
    Op op;
    int solid = -1;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    int layer = 0;
    bool flag = false;
    Ray ray;
};

struct PlayRecord {
    double fixedStep = 0.02;
    std::vector<Thing> things;
    std::vector<Solid> solids;
    std::vector<std::vector<Change>> frames;
    std::vector<std::vector<FloorChange>> floorFrames;
    long adds = 0, removes = 0, moves = 0, steps = 0, rays = 0;
};

// Watches a running level: it stands in for the physics stepper to see each step, and looks at
// the scene before each step and after each frame.
class PlayRecorder : public PhysicsStepper {
  public:
    static constexpr float kProbe = 1.0f;

    explicit PlayRecorder(Runtime& rt) : rt_(rt) {
        rt_.setPhysics(this);
        record_.fixedStep = rt_.time().fixedDeltaTime();
        openFrame();
    }
    ~PlayRecorder() override { rt_.setPhysics(&rt_.physics()); }

    void simulate(double seconds) override {
        look();
        record_.frames.back().push_back({Change::Op::Step});
        record_.floorFrames.back().push_back({FloorChange::Op::Step});
        ++record_.steps;
        rt_.physics().simulate(seconds);
    }
    void deliverContacts() override { rt_.physics().deliverContacts(); }

    // After a frame: what changed since the last look, then the probes of the racers that
    // probed in it.
    void afterFrame() {
        look();
        castProbes();
        openFrame();
    }

    PlayRecord take() {
        record_.frames.pop_back();
        record_.floorFrames.pop_back();
        return std::move(record_);
    }

  private:
    struct Seen {
        int thing;
        int parent;
        Pose local;
        int layer;
        bool active;
        std::optional<BodyCopy> body;
        std::vector<Ref<Collider>> colliders;
        bool present = false;
    };
    // A collider as Bullet alone holds it now.
    struct Held {
        int solid = -1;
        SolidKind kind = SolidKind::Fixed;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        int layer = 0;
        bool gravity = true;
    };
    using Key = std::pair<std::uint32_t, std::uint32_t>;

    static Key keyOf(const SceneObject& o) { return {slotOf(o).index, slotOf(o).generation}; }

    void openFrame() {
        record_.frames.emplace_back();
        record_.floorFrames.emplace_back();
    }

    // Marks the objects that carry physics or have such objects below them.
    bool carries(SceneObject& o, std::map<Key, bool>& marks) {
        bool any = o.getComponent<Collider>() || o.getComponent<Rigidbody>();
        for (std::size_t i = 0; i < o.childCount(); ++i) any = carries(*o.child(i), marks) || any;
        if (any) marks[keyOf(o)] = true;
        return any;
    }

    void look() {
        std::map<Key, bool> marks;
        rt_.forEachRoot([&](SceneObject& root) { carries(root, marks); });
        for (auto& [key, seen] : seen_) seen.present = false;
        rt_.forEachRoot([&](SceneObject& root) { visit(root, -1, marks); });
        for (auto& [key, seen] : seen_) {
            if (!seen.present && seen.active) {
                seen.active = false;
                change({Change::Op::Active, seen.thing});
            }
        }
        for (std::size_t c = 0; c < held_.size(); ++c) lookAtCollider(c);
    }

    void visit(SceneObject& o, int parent, const std::map<Key, bool>& marks) {
        if (!marks.count(keyOf(o))) return;
        auto [it, isNew] = seen_.try_emplace(keyOf(o));
        Seen& s = it->second;
        const Rigidbody* body = o.getComponent<Rigidbody>();
        std::optional<BodyCopy> bodyNow;
        if (body) bodyNow = BodyCopy::of(*body);
        if (isNew) appear(o, parent, s, bodyNow);
        s.present = true;
        const Pose local = localPoseOf(o);
        if (s.parent != parent) {
            s.parent = parent;
            s.local = local;
            change({Change::Op::Parent, s.thing, parent, local});
        } else if (!(s.local == local)) {
            s.local = local;
            change({Change::Op::Place, s.thing, -1, local});
        }
        if (s.layer != o.layer()) {
            s.layer = o.layer();
            Change c{Change::Op::Layer, s.thing};
            c.layer = s.layer;
            change(c);
        }
        if (s.active != o.activeSelf()) {
            s.active = o.activeSelf();
            Change c{Change::Op::Active, s.thing};
            c.flag = s.active;
            change(c);
        }
        if (bodyNow && s.body && !(*bodyNow == *s.body)) {
            s.body = bodyNow;
            Change c{Change::Op::Body, s.thing};
            c.body = *bodyNow;
            change(c);
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) visit(*o.child(i), s.thing, marks);
    }

    void appear(SceneObject& o, int parent, Seen& s, const std::optional<BodyCopy>& body) {
        Thing t{parent, localPoseOf(o), o.layer(), o.activeSelf(), body, {}};
        s = {static_cast<int>(record_.things.size()), parent, t.local, t.layer, t.active, body};
        for (Collider* c : o.getComponents<Collider>()) {
            if (c->destroyed()) continue;
            t.colliders.push_back(ColliderCopy::of(*c));
            s.colliders.emplace_back(c);
            colliderRefs_.emplace_back(c);
            held_.emplace_back();
        }
        record_.things.push_back(std::move(t));
        change({Change::Op::Appear, s.thing});
    }

    static SolidKind kindOf(const Collider& c) {
        const Rigidbody* owner = c.attachedRigidbody();
        if (c.isTrigger) return owner ? SolidKind::BodyTrigger : SolidKind::FixedTrigger;
        if (!owner) return SolidKind::Fixed;
        return owner->isKinematic ? SolidKind::Kinematic : SolidKind::Dynamic;
    }

    void lookAtCollider(std::size_t index) {
        Held& h = held_[index];
        Collider* c = colliderRefs_[index].get();
        const bool registered = c && c->isActiveAndEnabled();
        const SolidKind kind = registered ? kindOf(*c) : SolidKind::Fixed;
        if (h.solid >= 0 && (!registered || kind != h.kind)) {
            floor({FloorChange::Op::Remove, h.solid});
            ++record_.removes;
            h.solid = -1;
        }
        if (!registered) return;
        const WorldPose pose = worldPoseOf(c->object());
        const ColliderShape shape = c->shape();
        const glm::vec3 at = pose.position + pose.rotation * shape.offset;
        const Rigidbody* owner = c->attachedRigidbody();
        if (h.solid < 0) {
            h.solid = static_cast<int>(record_.solids.size());
            h.kind = kind;
            record_.solids.push_back(
                {kind, shape, owner ? owner->mass : 1.0f, owner && owner->freezeRotation});
            FloorChange add{FloorChange::Op::Add, h.solid, at, pose.rotation, c->object().layer()};
            add.flag = !owner || owner->useGravity;
            floor(add);
            ++record_.adds;
            h.position = at;
            h.rotation = pose.rotation;
            h.layer = add.layer;
            h.gravity = add.flag;
            return;
        }
        if (at != h.position || pose.rotation != h.rotation) {
            h.position = at;
            h.rotation = pose.rotation;
            floor({FloorChange::Op::Place, h.solid, at, pose.rotation});
            ++record_.moves;
        }
        if (c->object().layer() != h.layer) {
            h.layer = c->object().layer();
            FloorChange l{FloorChange::Op::Layer, h.solid};
            l.layer = h.layer;
            floor(l);
        }
        if (kind == SolidKind::Dynamic && owner->useGravity != h.gravity) {
            h.gravity = owner->useGravity;
            FloorChange g{FloorChange::Op::Gravity, h.solid};
            g.flag = h.gravity;
            floor(g);
        }
    }

    // Each racer probes the ground once a frame from its probe point while it runs its ticks.
    void castProbes() {
        auto probe = [this](const Component* racer, const ObjectRef& from) {
            const SceneObject* at = from.get();
            if (!racer || !racer->isActiveAndEnabled() || !at) return;
            Ray down{at->transform().position(), {0.0f, -1.0f, 0.0f}};
            Change c{Change::Op::Ray};
            c.ray = down;
            change(c);
            FloorChange f{FloorChange::Op::Ray};
            f.ray = down;
            floor(f);
            ++record_.rays;
        };
        rt_.forEachRoot([&](SceneObject& root) {
            if (auto* runner = root.getComponent<PlayerScript>()) probe(runner, runner->rayPos);
            if (auto* ai = root.getComponent<aiScript>()) probe(ai, ai->rayPos);
        });
    }

    void change(const Change& c) { record_.frames.back().push_back(c); }
    void floor(const FloorChange& f) { record_.floorFrames.back().push_back(f); }

    Runtime& rt_;
    PlayRecord record_;
    std::map<Key, Seen> seen_;
    std::vector<Ref<Collider>> colliderRefs_;
    std::vector<Held> held_;
};

// Every racer has stopped: the runner's race is over and each computer racer has crossed the
// finish line (its script goes then).
inline bool everyRacerStopped(RaceLevel& level) {
    if (!level.raceOver()) return false;
    return level.rt.findObjectOfType<aiScript>() == nullptr;
}

// A level raced by the autopilot from the play signal until every racer has stopped and two
// seconds more, or at most `maxFrames` frames.
inline PlayRecord recordLevel(int buildIndex, int maxFrames) {
    constexpr int kFramesAfter = 120;
    constexpr std::uint64_t kSeed = 7;
    RaceLevel level(buildIndex);
    PlayRecorder recorder(level.rt);
    Autopilot autopilot(level.rt, kSeed);
    autopilot.setMode(Autopilot::Mode::Steer);
    if (GameManager* gm = GameManager::Instance.get()) gm->startGame = true;
    int after = -1;
    for (int f = 0; f < maxFrames && after < kFramesAfter; ++f) {
        autopilot.beforeFrame();
        level.rt.runFrame(kFrameSeconds);
        recorder.afterFrame();
        if (after >= 0 || everyRacerStopped(level)) ++after;
    }
    return recorder.take();
}

}  // namespace pw::bench
