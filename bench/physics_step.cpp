// One frame of a level-sized world through the engine (Runtime::runFrame, one physics step a
// frame) against the same world in Bullet alone, set up at its floor (fixed objects asleep,
// forced bound updates off, planks that never move asleep), stepped alternately: 300 fixed
// ground tiles, 300 kinematic planks, 200 brick triggers and four capsule runners moved forward
// along their lanes, each casting a ground probe every step. The two worlds' censuses (kinds,
// awake objects, positions) and probe hits must agree.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/Alternate.h"
#include "bench/BulletFloor.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsCensus.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kPerLane = 75;
constexpr float kLanes[] = {-6.0f, -2.0f, 2.0f, 6.0f};
constexpr float kTile = 2.5f;
constexpr float kStep = 0.02f;
constexpr float kSpeed = 10.0f;
constexpr float kRunnerY = 0.8f;
constexpr float kProbe = kRunnerY + 1.0f;
constexpr float kRadius = 0.3f;
constexpr float kHeight = 1.6f;

struct Box {
    glm::vec3 pos, size;
};

// The level, lane by lane: tiles under the runners, planks beside them, bricks on two tiles in
// three, on and near the runners' paths.
struct Level {
    std::vector<Box> tiles, planks, bricks;

    Level() {
        for (float x : kLanes) {
            for (int i = 0; i < kPerLane; ++i) {
                float z = static_cast<float>(i) * kTile;
                tiles.push_back({{x, -0.5f, z}, {3.0f, 1.0f, kTile}});
                planks.push_back({{x + 1.8f, -0.1f, z}, {1.0f, 0.2f, 0.5f}});
                if (i % 3 == 2) continue;
                float dx = static_cast<float>(i % 3) * 0.9f - 0.45f;
                bricks.push_back({{x + dx, 0.3f, z + kTile * 0.5f}, {0.5f, 0.3f, 0.5f}});
            }
        }
    }
};

// A runner's next position: forward along its lane, back to the start at the far end.
glm::vec3 advance(glm::vec3 p) {
    p.z += kSpeed * kStep;
    if (p.z > kTile * (kPerLane - 2)) p.z = 0.0f;
    return p;
}

// Bullet alone, with the collision groups the engine uses: fixed solids meet only dynamic
// bodies, triggers meet dynamic and kinematic bodies, kinematic bodies meet dynamic ones.
class FloorWorld {
  public:
    explicit FloorWorld(const Level& level) {
        for (const Box& b : level.tiles) addFixed(b, false);
        for (const Box& b : level.bricks) addFixed(b, true);
        for (const Box& b : level.planks) {
            btRigidBody& plank = addBody(box(b.size), b.pos, 0.0f, kKinematic, kDynamic | kTrigger);
            plank.setCollisionFlags(plank.getCollisionFlags() |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
            plank.forceActivationState(ISLAND_SLEEPING);
        }
        floor_.shapes.push_back(
            std::make_unique<btCapsuleShape>(kRadius, kHeight - 2.0f * kRadius));
        for (float x : kLanes) {
            btRigidBody& runner = addBody(floor_.shapes.back().get(), {x, kRunnerY, 0.0f}, 1.0f,
                                          kDynamic, kDynamic | kKinematic | kFixed | kTrigger);
            runner.setAngularFactor(0.0f);
            runner.forceActivationState(DISABLE_DEACTIVATION);
            runners_.push_back(&runner);
        }
        // As the engine's first frame: a step before the runners start.
        floor_.world.stepSimulation(kStep, 0);
    }
    void step() {
        for (btRigidBody* r : runners_) {
            btTransform t = r->getWorldTransform();
            btVector3 from = t.getOrigin();
            btVector3 to = from - btVector3(0.0f, kProbe, 0.0f);
            btCollisionWorld::ClosestRayResultCallback ray(from, to);
            ray.m_collisionFilterGroup = ~0;  // rays see every group, as the engine's do
            floor_.world.rayTest(from, to, ray);
            hits_ += ray.hasHit() ? 1 : 0;
            glm::vec3 next = advance({from.x(), from.y(), from.z()});
            t.setOrigin({next.x, next.y, next.z});
            r->setWorldTransform(t);
            r->setInterpolationWorldTransform(t);
        }
        floor_.world.stepSimulation(kStep, 0);
    }
    long hits() const { return hits_; }
    pw::PhysicsCensus census() const { return pw::censusOf(floor_.world); }

  private:
    enum Group : int { kDynamic = 1 << 1, kKinematic = 1 << 2, kFixed = 1 << 3, kTrigger = 1 << 5 };

    btCollisionShape* box(glm::vec3 size) {
        floor_.shapes.push_back(
            std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
        return floor_.shapes.back().get();
    }
    void addFixed(const Box& b, bool trigger) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(box(b.size));
        if (trigger) {
            o->setCollisionFlags(o->getCollisionFlags() |
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        o->getWorldTransform().setOrigin({b.pos.x, b.pos.y, b.pos.z});
        floor_.world.addCollisionObject(o.get(), trigger ? kTrigger : kFixed,
                                        trigger ? kDynamic | kKinematic : kDynamic);
        o->forceActivationState(ISLAND_SLEEPING);
        floor_.objects.push_back(std::move(o));
    }
    btRigidBody& addBody(btCollisionShape* shape, glm::vec3 pos, float mass, int group, int mask) {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
        body->getWorldTransform().setOrigin({pos.x, pos.y, pos.z});
        floor_.world.addRigidBody(body.get(), group, mask);
        btRigidBody& raw = *body;
        floor_.objects.push_back(std::move(body));
        return raw;
    }

    pw::bench::BulletFloor floor_;
    std::vector<btRigidBody*> runners_;
    long hits_ = 0;
};

// A runner as game code writes one: each physics tick a ground probe, then a move forward.
class Runner : public pw::Component {
  public:
    static inline long hits = 0;

  protected:
    void onFirstRun() override {
        body_ = pw::Ref<pw::Rigidbody>(object().getComponent<pw::Rigidbody>());
    }
    void onPhysics() override {
        glm::vec3 at = transform().position();
        hits += runtime().physics().raycast({at, {0.0f, -1.0f, 0.0f}}, kProbe) ? 1 : 0;
        if (pw::Rigidbody* body = body_.get()) body->movePosition(advance(at));
    }

  private:
    pw::Ref<pw::Rigidbody> body_;
};

class EngineWorld {
  public:
    explicit EngineWorld(const Level& level) {
        rt_.time().setFixedDeltaTime(kStep);
        for (const Box& b : level.tiles) add(b, false);
        for (const Box& b : level.bricks) add(b, true);
        for (const Box& b : level.planks) {
            add(b, false).addComponent<pw::Rigidbody>().isKinematic = true;
        }
        for (float x : kLanes) {
            pw::SceneObject& o = rt_.createObject("runner");
            o.transform().localPosition = {x, kRunnerY, 0.0f};
            auto& capsule = o.addComponent<pw::CapsuleCollider>();
            capsule.radius = kRadius;
            capsule.height = kHeight;
            o.addComponent<pw::Rigidbody>().freezeRotation = true;
            o.addComponent<Runner>();
        }
        // The runners' first runs come in the first frame, after its step.
        rt_.runFrame(kStep);
        Runner::hits = 0;
    }

    void frame() { rt_.runFrame(kStep); }
    long hits() const { return Runner::hits; }
    pw::PhysicsCensus census() { return rt_.physics().census(); }

  private:
    pw::SceneObject& add(const Box& b, bool trigger) {
        pw::SceneObject& o = rt_.createObject(trigger ? "brick" : "part");
        o.transform().localPosition = b.pos;
        auto& c = o.addComponent<pw::BoxCollider>();
        c.size = b.size;
        c.isTrigger = trigger;
        return o;
    }

    pw::Runtime rt_;
};

// Centres may drift apart by float noise only.
constexpr double kTolerance = 1e-2;

bool sameWorlds(EngineWorld& engine, FloorWorld& floor, benchmark::State& state) {
    if (!engine.census().matches(floor.census(), kTolerance)) {
        state.SkipWithError("the engine's world and Bullet's differ");
        return false;
    }
    if (engine.hits() != floor.hits()) {
        state.SkipWithError("the runners' probes found different ground");
        return false;
    }
    return true;
}

void BM_EngineFrameAgainstBulletFloor(benchmark::State& state) {
    Level level;
    EngineWorld engine(level);
    FloorWorld floor(level);
    for (int i = 0; i < 200; ++i) {
        engine.frame();
        floor.step();
    }
    if (!sameWorlds(engine, floor, state)) return;
    pw::bench::alternate(
        state, {"engine", "floor"}, [&] { engine.frame(); }, [&] { floor.step(); });
    sameWorlds(engine, floor, state);
}
BENCHMARK(BM_EngineFrameAgainstBulletFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
