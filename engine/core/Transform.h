#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace pw {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent; world values are
// composed through the parent chain on demand. The setters refuse a position or rotation that
// is not finite (or would not be, relative to the parent): the transform keeps what it had.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 eulerAngles() const;                  // degrees, local
    void setEulerAngles(const glm::vec3& degrees);  // local

    // Turns about the world's vertical axis by degrees.
    void turnY(float degrees);
    // Turns so that forward points at the world point, keeping the world's up.
    void facePoint(const glm::vec3& point);

    glm::vec3 toWorldPoint(const glm::vec3& local) const;
    glm::vec3 toLocalPoint(const glm::vec3& world) const;

  private:
    const Transform* parentTransform() const;
    SceneObject& owner_;
};

}  // namespace pw
