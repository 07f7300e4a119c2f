/*
 * Derives world position, rotation and scale on each call from the local values, recursing up the
 * owner's parents. World setters convert through the parent and store a local value, keeping the
 * old one when the result is not finite. turnY and facePoint end in setRotation and so share that
 * check.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/Finite.h"
#include "engine/core/SceneObject.h"

namespace pw {
namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// Maps an angle into 0 up to 360: -90 becomes 270. Values from 359.9995 become 0, so a tiny
// negative angle does not read as a full turn.
float normalizedDegrees(float radians) {
    float d = std::fmod(glm::degrees(radians), 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 359.9995f) d = 0.0f;
    return d;
}

}  // namespace

const Transform* Transform::parentTransform() const {
    // The pointer to const picks the const transform(); the other overload would mark the parent
    // as moved on a mere read.
    const SceneObject* parent = owner_.parent();
    return parent ? &parent->transform() : nullptr;
}

glm::vec3 Transform::position() const {
    const Transform* p = parentTransform();
    return p ? p->toWorldPoint(localPosition) : localPosition;
}

void Transform::setPosition(const glm::vec3& world) {
    const Transform* p = parentTransform();
    const glm::vec3 local = p ? p->toLocalPoint(world) : world;
    // world is tested too, because a parent scale of 0 turns that axis into 0 and could hide an
    // infinite input.
    if (allFinite(world) && allFinite(local)) localPosition = local;
}

glm::quat Transform::rotation() const {
    const Transform* p = parentTransform();
    return p ? p->rotation() * localRotation : localRotation;
}

void Transform::setRotation(const glm::quat& world) {
    const Transform* p = parentTransform();
    const glm::quat local = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    if (allFinite(local)) localRotation = local;
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parentTransform();
    // A per-axis product that ignores rotations between the levels.
    return p ? p->lossyScale() * localScale : localScale;
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}
glm::vec3 Transform::up() const {
    return rotation() * kUp;
}

// Euler angles apply z, then x, then y: rotation = Ry * Rx * Rz.
glm::vec3 Transform::eulerAngles() const {
    glm::mat3 m = glm::mat3_cast(localRotation);
    // Columns come first in glm, so m[2][1] is -sin x; the clamp keeps rounding past 1 from giving
    // NaN. x comes from asin, so angles set as (100, 0, 0) read back as about (80, 180, 180).
    float x = std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f));
    float y = std::atan2(m[2][0], m[2][2]);
    float z = std::atan2(m[0][1], m[1][1]);
    return {normalizedDegrees(x), normalizedDegrees(y), normalizedDegrees(z)};
}

void Transform::setEulerAngles(const glm::vec3& degrees) {
    glm::quat qx = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(glm::radians(degrees.y), kUp);
    glm::quat qz = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    const glm::quat local = glm::normalize(qy * qx * qz);
    if (allFinite(local)) localRotation = local;
}

void Transform::turnY(float degrees) {
    setRotation(glm::angleAxis(glm::radians(degrees), kUp) * rotation());
}

void Transform::facePoint(const glm::vec3& point) {
    glm::vec3 dir = point - position();
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    // Looking almost straight up or down, the cross product with kUp would be close to zero and
    // have no usable direction.
    glm::vec3 upHint = std::abs(glm::dot(dir, kUp)) > 0.9999f ? glm::vec3(0, 0, 1) : kUp;
    glm::vec3 right = glm::normalize(glm::cross(upHint, dir));
    glm::vec3 up = glm::cross(dir, right);
    setRotation(glm::quat_cast(glm::mat3(right, up, dir)));
}

glm::vec3 Transform::toWorldPoint(const glm::vec3& local) const {
    return position() + rotation() * (lossyScale() * local);
}

// Undoes toWorldPoint in reverse order: with position x 10, scale 2 and no rotation, world x 16
// gives 3. An axis with scale 0 gives 0 instead of a division by zero.
glm::vec3 Transform::toLocalPoint(const glm::vec3& world) const {
    glm::vec3 s = lossyScale();
    glm::vec3 rel = glm::inverse(rotation()) * (world - position());
    auto safe = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safe(rel.x, s.x), safe(rel.y, s.y), safe(rel.z, s.z)};
}

}  // namespace pw
