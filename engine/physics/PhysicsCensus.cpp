/*
 * Sums up a Bullet world in one pass over its collision objects and compares two such summaries.
 * An object adds to exactly one of five kinds, while awake and centres run across all of them.
 */
#include "engine/physics/PhysicsCensus.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace pw {

bool PhysicsCensus::matches(const PhysicsCensus& o, double tolerance) const {
    // A NaN coordinate makes this comparison false, so such a census does not even match itself.
    auto near = [tolerance](double a, double b) { return std::abs(a - b) <= tolerance; };
    return fixedSolids == o.fixedSolids && fixedTriggers == o.fixedTriggers &&
           bodyTriggers == o.bodyTriggers && kinematicBodies == o.kinematicBodies &&
           dynamicBodies == o.dynamicBodies && awake == o.awake && near(centres.x, o.centres.x) &&
           near(centres.y, o.centres.y) && near(centres.z, o.centres.z);
}

PhysicsCensus censusOf(const btCollisionWorld& world) {
    PhysicsCensus c;
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject& o = *objects[i];
        const bool trigger = !o.hasContactResponse();
        // A static rigid body fails the second test and is counted further down by its contact
        // response, like a plain collision object.
        if (btRigidBody::upcast(&o) && !o.isStaticObject()) {
            ++(o.isKinematicObject() ? c.kinematicBodies : c.dynamicBodies);
        } else if (o.isKinematicObject()) {
            ++c.bodyTriggers;
        } else {
            ++(trigger ? c.fixedTriggers : c.fixedSolids);
        }
        if (o.isActive()) ++c.awake;
        const btVector3& at = o.getWorldTransform().getOrigin();
        c.centres += glm::dvec3(at.x(), at.y(), at.z());
    }
    return c;
}

}  // namespace pw
