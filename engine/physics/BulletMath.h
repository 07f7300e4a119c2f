/*
 * Passes vectors, rotations and poses between glm and Bullet by value.
 */
#pragma once
// Private to engine/physics: conversions between the engine's maths and Bullet's.
#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/physics/ColliderShape.h"

namespace pw {

inline btVector3 toBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::vec3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat fromBt(const btQuaternion& q) {
    // glm's constructor takes w first, while Bullet's takes it last.
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform toBt(const glm::quat& rotation, const glm::vec3& position) {
    return btTransform(toBt(rotation), toBt(position));
}

// The caller owns the shape and must outlive its use: Bullet objects keep only a raw pointer to
// it.
std::unique_ptr<btCollisionShape> makeBulletShape(const ColliderShape& shape);

}  // namespace pw
