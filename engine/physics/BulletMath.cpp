#include "engine/physics/BulletMath.h"

#include <algorithm>
#include <cmath>

namespace pw {
namespace {

// Bullet keeps a margin inside convex shapes; it must not exceed the thinnest half extent.
constexpr float kMinExtent = 1e-4f;
// Beyond this a shape's bounds would no longer be finite sums; a scale composed from deep
// nesting can reach it.
constexpr float kMaxExtent = 1e9f;

float extent(float v) {
    return std::isfinite(v) ? std::clamp(v, kMinExtent, kMaxExtent) : kMinExtent;
}

std::unique_ptr<btCollisionShape> makeBox(const glm::vec3& half) {
    glm::vec3 h{extent(half.x), extent(half.y), extent(half.z)};
    auto box = std::make_unique<btBoxShape>(toBt(h));
    float thinnest = std::min({h.x, h.y, h.z});
    if (box->getMargin() > thinnest * 0.5f) box->setMargin(thinnest * 0.5f);
    return box;
}

std::unique_ptr<btCollisionShape> makeCapsule(const ColliderShape& s) {
    float r = extent(s.radius);
    float straight = std::isfinite(s.halfLength) ? 2.0f * std::min(s.halfLength, kMaxExtent) : 0.0f;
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
            return std::make_unique<btSphereShape>(extent(s.radius));
        case ColliderShape::Kind::Capsule:
            return makeCapsule(s);
    }
    return makeBox(s.halfExtents);
}

}  // namespace pw
