#pragma once
#include <glm/vec3.hpp>

namespace pw {

// A collider's shape in world units, centred on `offset` in its object's rotated frame (the
// authored centre with the object's scale applied).
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    glm::vec3 offset{0.0f};
    glm::vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;          // sphere, capsule
    float halfLength = 0.0f;      // capsule: half the length of the straight part
    int axis = 1;                 // capsule: 0 x, 1 y, 2 z
};

}  // namespace pw
