/*
 * Computes the sphere's world shape: radius 0.5 at scale (1, -3, 2) gives 0.5 * 3 = 1.5, mirrored
 * axes counting by size.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace pw {

ColliderShape SphereCollider::shape() const {
    glm::vec3 s = transform().lossyScale();
    ColliderShape out;
    out.kind = ColliderShape::Kind::Sphere;
    out.offset = scaledCenter();
    out.radius = std::abs(radius) * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    return out;
}

}  // namespace pw
