#include "engine/physics/BulletMath.h"

#include <algorithm>
#include <glm/common.hpp>

namespace pw {
namespace {

// Bullet keeps a margin inside convex shapes; it must not exceed the thinnest half extent.
constexpr float kMinExtent = 1e-4f;

std::unique_ptr<btCollisionShape> makeBox(const glm::vec3& half) {
    glm::vec3 h = glm::max(half, glm::vec3(kMinExtent));
    auto box = std::make_unique<btBoxShape>(toBt(h));
    float thinnest = std::min({h.x, h.y, h.z});
    if (box->getMargin() > thinnest * 0.5f) box->setMargin(thinnest * 0.5f);
    return box;
}

std::unique_ptr<btCollisionShape> makeCapsule(const ColliderShape& s) {
    float r = std::max(s.radius, kMinExtent);
    float straight = 2.0f * s.halfLength;
    switch (s.axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, straight);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, straight);
        default:
            return std::make_unique<btCapsuleShape>(r, straight);
    }
}

}  // namespace

std::unique_ptr<btCollisionShape> makeBulletShape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            return makeBox(s.halfExtents);
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(s.radius, kMinExtent));
        case ColliderShape::Kind::Capsule:
            return makeCapsule(s);
    }
    return makeBox(s.halfExtents);
}

}  // namespace pw
