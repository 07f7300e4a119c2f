// The physics step of generated level 1, through the engine and through Bullet alone on the
// same colliders and bodies, stepped alternately in one loop: the four racers run forward (a
// move to a position each step), the world steps, and each racer casts its 1-unit ground
// probe. Bullet is set up at its floor: fixed objects asleep, forced bound updates off, only
// the moved racers kept awake. The counter "engine/bullet" is the ratio of the two.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/Alternate.h"
#include "bench/BulletFloor.h"
#include "bench/RaceLevel.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldPose.h"

namespace {

using pw::bench::RaceLevel;

constexpr int kLevel = 1;
constexpr float kStep = 0.02f;
constexpr float kSpeed = 10.0f;
constexpr float kProbe = 1.0f;
constexpr float kBackAfter = 120.0f;  // a racer this far on goes back to where it started

btVector3 bt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
btQuaternion bt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

std::unique_ptr<btCollisionShape> bulletShape(const pw::ColliderShape& s) {
    using Kind = pw::ColliderShape::Kind;
    if (s.kind == Kind::Sphere) return std::make_unique<btSphereShape>(s.radius);
    if (s.kind == Kind::Capsule) {
        float height = 2.0f * s.halfLength;
        if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(s.radius, height);
        if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(s.radius, height);
        return std::make_unique<btCapsuleShape>(s.radius, height);
    }
    return std::make_unique<btBoxShape>(bt(s.halfExtents));
}

// A racer of the level: its body, its probe point below its origin and where it started.
struct Racer {
    pw::Rigidbody* body;
    glm::vec3 probe;
    glm::vec3 start;
    btRigidBody* twin = nullptr;
};

glm::vec3 advance(const Racer& r, glm::vec3 p) {
    p.z += kSpeed * kStep;
    if (p.z > r.start.z + kBackAfter) p = r.start;
    return p;
}

// Bullet alone, holding a copy of every enabled collider of the level as it stands.
class BulletTwin {
  public:
    BulletTwin(pw::Runtime& rt, std::vector<Racer>& racers) {
        rt.findFirst([&](pw::SceneObject& o) {
            for (pw::Collider* c : o.getComponents<pw::Collider>()) {
                if (c->isActiveAndEnabled()) add(*c, racers);
            }
            return false;
        });
    }
    std::size_t size() const { return floor_.objects.size(); }

    int step(const std::vector<Racer>& racers) {
        for (const Racer& r : racers) {
            btTransform t = r.twin->getWorldTransform();
            btVector3 o = t.getOrigin();
            glm::vec3 next = advance(r, {o.x(), o.y(), o.z()});
            t.setOrigin(bt(next));
            r.twin->setWorldTransform(t);
            r.twin->setInterpolationWorldTransform(t);
        }
        floor_.world.stepSimulation(kStep, 0);
        int hits = 0;
        for (const Racer& r : racers) {
            btVector3 from = r.twin->getWorldTransform().getOrigin() + bt(r.probe);
            btVector3 to = from - btVector3(0.0f, kProbe, 0.0f);
            btCollisionWorld::ClosestRayResultCallback ray(from, to);
            floor_.world.rayTest(from, to, ray);
            hits += ray.hasHit() ? 1 : 0;
        }
        return hits;
    }

  private:
    void add(pw::Collider& c, std::vector<Racer>& racers) {
        pw::ColliderShape s = c.shape();
        pw::WorldPose pose = pw::worldPoseOf(c.object());
        btTransform t(bt(pose.rotation), bt(pose.position + pose.rotation * s.offset));
        floor_.shapes.push_back(bulletShape(s));
        btCollisionShape* shape = floor_.shapes.back().get();
        pw::Rigidbody* body = c.attachedRigidbody();
        if (!body || c.isTrigger) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shape);
            o->setWorldTransform(t);
            if (c.isTrigger) o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
            o->setActivationState(ISLAND_SLEEPING);
            floor_.world.addCollisionObject(o.get());
            floor_.objects.push_back(std::move(o));
            return;
        }
        float mass = body->isKinematic ? 0.0f : body->mass;
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        auto rigid = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
        rigid->setWorldTransform(t);
        if (body->isKinematic) {
            rigid->setCollisionFlags(rigid->getCollisionFlags() |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        if (body->freezeRotation) rigid->setAngularFactor(0.0f);
        // The racers are moved every step; kinematic bricks may sleep while they stand.
        if (!body->isKinematic) rigid->forceActivationState(DISABLE_DEACTIVATION);
        floor_.world.addRigidBody(rigid.get());
        if (!body->useGravity) rigid->setGravity({0.0f, 0.0f, 0.0f});
        for (Racer& r : racers) {
            if (r.body == body) r.twin = rigid.get();
        }
        floor_.objects.push_back(std::move(rigid));
    }

    pw::bench::BulletFloor floor_;
};

// The engine's side: the same step through the level's own physics world.
int engineStep(pw::Runtime& rt, const std::vector<Racer>& racers) {
    for (const Racer& r : racers) r.body->movePosition(advance(r, r.body->transform().position()));
    pw::PhysicsWorld& world = rt.physics();
    world.simulate(kStep);
    int hits = 0;
    for (const Racer& r : racers) {
        pw::Ray down{r.body->transform().position() + r.probe, {0.0f, -1.0f, 0.0f}};
        hits += world.raycast(down, kProbe) ? 1 : 0;
    }
    return hits;
}

std::vector<Racer> racersOf(pw::Runtime& rt) {
    std::vector<Racer> racers;
    for (const char* name : {"Player", "Ai", "Ai_1", "Ai_2"}) {
        pw::SceneObject* o = rt.findFirst([name](pw::SceneObject& s) {
            return s.name() == name && s.getComponent<pw::Rigidbody>() != nullptr;
        });
        if (!o) continue;
        pw::Rigidbody* body = o->getComponent<pw::Rigidbody>();
        body->useGravity = false;  // they run level, through the whole course
        racers.push_back({body, {0.0f, -0.5f, 0.5f}, o->transform().position()});
    }
    return racers;
}

void BM_LevelPhysicsStepEngineOverBullet(benchmark::State& state) {
    RaceLevel level(kLevel);
    std::vector<Racer> racers = racersOf(level.rt);
    BulletTwin twin(level.rt, racers);
    std::erase_if(racers, [](const Racer& r) { return r.twin == nullptr; });
    int hits = 0;
    pw::bench::alternate(
        state, {"engine", "bullet"}, [&] { hits += engineStep(level.rt, racers); },
        [&] { hits += twin.step(racers); });
    benchmark::DoNotOptimize(hits);
    state.counters["colliders"] = static_cast<double>(twin.size());
}
BENCHMARK(BM_LevelPhysicsStepEngineOverBullet)->Unit(benchmark::kMicrosecond);

}  // namespace
