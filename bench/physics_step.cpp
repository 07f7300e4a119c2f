// One physics step of a level-sized world (300 fixed ground tiles, 300 kinematic planks, four
// runners, 300 brick triggers and a ground probe per runner), through the engine and through
// Bullet alone. The engine's run reports its time over Bullet's as the counter "x_bullet".
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kPerLane = 75;
constexpr float kLanes[] = {-6.0f, -2.0f, 2.0f, 6.0f};
constexpr float kTile = 2.5f;
constexpr float kStep = 0.02f;
constexpr float kSpeed = 10.0f;
constexpr float kRunnerY = 0.8f;

struct Box {
    glm::vec3 pos, size;
};

// The level, lane by lane: tiles under the runners, planks beside them, bricks on and near
// their paths.
struct Level {
    std::vector<Box> tiles, planks, bricks;

    Level() {
        for (float x : kLanes) {
            for (int i = 0; i < kPerLane; ++i) {
                float z = static_cast<float>(i) * kTile;
                tiles.push_back({{x, -0.5f, z}, {3.0f, 1.0f, kTile}});
                planks.push_back({{x + 1.8f, -0.1f, z}, {1.0f, 0.2f, 0.5f}});
                float dx = static_cast<float>(i % 3 - 1) * 0.9f;
                bricks.push_back({{x + dx, 0.3f, z + kTile * 0.5f}, {0.5f, 0.3f, 0.5f}});
            }
        }
    }
};

// Runner i's next position: forward along its lane, back to the start at the far end.
glm::vec3 advance(glm::vec3 p) {
    p.z += kSpeed * kStep;
    if (p.z > kTile * (kPerLane - 2)) p.z = 0.0f;
    return p;
}

double gBulletSeconds = 0.0;

class BulletWorld {
  public:
    explicit BulletWorld(const Level& level)
        : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
        world_.setGravity({0.0f, -9.81f, 0.0f});
        for (const Box& b : level.tiles) addFixed(b, 0);
        for (const Box& b : level.bricks) addFixed(b, btCollisionObject::CF_NO_CONTACT_RESPONSE);
        for (const Box& b : level.planks) {
            btRigidBody* plank = addBody(box(b.size), b.pos, 0.0f);
            plank->setCollisionFlags(plank->getCollisionFlags() |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        shapes_.push_back(std::make_unique<btCapsuleShape>(0.3f, 1.0f));
        for (float x : kLanes) {
            btRigidBody* runner = addBody(shapes_.back().get(), {x, kRunnerY, 0.0f}, 1.0f);
            runner->setAngularFactor(0.0f);
            runners_.push_back(runner);
        }
    }
    ~BulletWorld() {
        for (int i = world_.getNumCollisionObjects() - 1; i >= 0; --i)
            world_.removeCollisionObject(world_.getCollisionObjectArray()[i]);
    }

    int step() {
        for (btRigidBody* r : runners_) {
            btTransform t = r->getWorldTransform();
            btVector3 o = t.getOrigin();
            glm::vec3 next = advance({o.x(), o.y(), o.z()});
            t.setOrigin({next.x, next.y, next.z});
            r->setWorldTransform(t);
            r->setInterpolationWorldTransform(t);
        }
        world_.stepSimulation(kStep, 0);
        int hits = 0;
        for (btRigidBody* r : runners_) {
            btVector3 from = r->getWorldTransform().getOrigin();
            btVector3 to = from - btVector3(0.0f, kRunnerY + 1.0f, 0.0f);
            btCollisionWorld::ClosestRayResultCallback ray(from, to);
            world_.rayTest(from, to, ray);
            hits += ray.hasHit() ? 1 : 0;
        }
        return hits;
    }

  private:
    btCollisionShape* box(glm::vec3 size) {
        shapes_.push_back(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
        return shapes_.back().get();
    }
    void addFixed(const Box& b, int flags) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(box(b.size));
        o->setCollisionFlags(o->getCollisionFlags() | flags);
        o->getWorldTransform().setOrigin({b.pos.x, b.pos.y, b.pos.z});
        world_.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        objects_.push_back(std::move(o));
    }
    btRigidBody* addBody(btCollisionShape* shape, glm::vec3 pos, float mass) {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
        body->getWorldTransform().setOrigin({pos.x, pos.y, pos.z});
        body->forceActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(body.get());
        btRigidBody* raw = body.get();
        objects_.push_back(std::move(body));
        return raw;
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<btRigidBody*> runners_;
};

class EngineWorld {
  public:
    explicit EngineWorld(const Level& level) {
        for (const Box& b : level.tiles) add("tile", b, false);
        for (const Box& b : level.bricks) add("brick", b, true);
        for (const Box& b : level.planks) {
            add("plank", b, false).addComponent<pw::Rigidbody>().isKinematic = true;
        }
        for (float x : kLanes) {
            pw::SceneObject& o = rt_.createObject("runner");
            o.transform().localPosition = {x, kRunnerY, 0.0f};
            auto& capsule = o.addComponent<pw::CapsuleCollider>();
            capsule.radius = 0.3f;
            capsule.height = 1.6f;
            auto& body = o.addComponent<pw::Rigidbody>();
            body.freezeRotation = true;
            runners_.push_back(&body);
        }
    }

    int step() {
        for (pw::Rigidbody* r : runners_) r->movePosition(advance(r->transform().position()));
        pw::PhysicsWorld& world = rt_.physics();
        world.simulate(kStep);
        world.deliverContacts();
        int hits = 0;
        for (pw::Rigidbody* r : runners_) {
            pw::Ray down{r->transform().position(), {0.0f, -1.0f, 0.0f}};
            hits += world.raycast(down, kRunnerY + 1.0f) ? 1 : 0;
        }
        return hits;
    }

  private:
    pw::SceneObject& add(const char* name, const Box& b, bool trigger) {
        pw::SceneObject& o = rt_.createObject(name);
        o.transform().localPosition = b.pos;
        auto& c = o.addComponent<pw::BoxCollider>();
        c.size = b.size;
        c.isTrigger = trigger;
        return o;
    }

    pw::Runtime rt_;
    std::vector<pw::Rigidbody*> runners_;
};

template <class World>
double run(benchmark::State& state) {
    Level level;
    World world(level);
    world.step();
    int hits = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) hits += world.step();
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(hits);
    return spent.count() / static_cast<double>(state.iterations());
}

void BM_PhysicsStepBulletAlone(benchmark::State& state) {
    gBulletSeconds = run<BulletWorld>(state);
}
BENCHMARK(BM_PhysicsStepBulletAlone);

void BM_PhysicsStepEngine(benchmark::State& state) {
    double seconds = run<EngineWorld>(state);
    if (gBulletSeconds > 0.0) state.counters["x_bullet"] = seconds / gBulletSeconds;
}
BENCHMARK(BM_PhysicsStepEngine);

}  // namespace
