#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace pw::bench {

// Bullet alone, set up as a physics programmer would for a game world: gravity, bounds of
// sleeping objects left as they are, and the shapes and objects it holds owned beside it.
struct BulletFloor {
    BulletFloor() : dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
        world.setGravity({0.0f, -9.81f, 0.0f});
        world.setForceUpdateAllAabbs(false);
    }
    BulletFloor(const BulletFloor&) = delete;
    BulletFloor& operator=(const BulletFloor&) = delete;
    ~BulletFloor() {
        for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i)
            world.removeCollisionObject(world.getCollisionObjectArray()[i]);
    }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
};

}  // namespace pw::bench
