/*
 * Turns the box's size into scaled half extents, with abs keeping them from going negative under
 * mirrored scales.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

#include "engine/core/SceneObject.h"

namespace pw {

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.offset = scaledCenter();
    s.halfExtents = glm::abs(size * transform().lossyScale()) * 0.5f;
    return s;
}

}  // namespace pw
