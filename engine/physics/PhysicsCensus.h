#pragma once
#include <glm/vec3.hpp>

class btCollisionWorld;

namespace pw {

// What a Bullet world holds, by kind, and how much of it Bullet simulates at the moment: enough
// to tell whether two worlds hold the same bodies in the same places.
struct PhysicsCensus {
    int fixedSolids = 0;
    int fixedTriggers = 0;
    int bodyTriggers = 0;  // triggers that move with a body
    int kinematicBodies = 0;
    int dynamicBodies = 0;
    int awake = 0;
    glm::dvec3 centres{0.0};  // the sum of the objects' positions

    // Same counts, and centres within `tolerance` of each other on each axis.
    bool matches(const PhysicsCensus& other, double tolerance) const;
};

PhysicsCensus censusOf(const btCollisionWorld& world);

}  // namespace pw
