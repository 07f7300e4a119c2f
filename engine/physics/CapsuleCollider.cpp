/*
 * Sizes a capsule from its object's scale, ignoring the scale's signs.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace pw {

ColliderShape CapsuleCollider::shape() const {
    glm::vec3 s = glm::abs(transform().lossyScale());
    int axis = static_cast<int>(direction);
    // The section stays round under uneven scale: the larger cross scale wins.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    ColliderShape out;
    out.kind = ColliderShape::Kind::Capsule;
    out.offset = scaledCenter();
    out.axis = axis;
    out.radius = std::abs(radius) * across;
    // Half the straight part: height 2, radius 0.5, scale 1 give 0.5; never negative.
    out.halfLength = std::max(0.0f, std::abs(height) * s[axis] * 0.5f - out.radius);
    return out;
}

}  // namespace pw
