#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/physics/Ray.h"

namespace pw {

class Runtime;

// A perspective camera looking along its object's forward axis. Screen points are in pixels of
// the platform's screen, from the bottom-left corner, x to the right and y up.
class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    // The main camera: the first active object tagged "MainCamera" with an enabled camera.
    static Camera* main(const Runtime& runtime);

    // (x, y) in pixels and the depth along the view axis; a depth <= 0 is behind the camera.
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    // The ray from the near plane through a screen point, away from the camera.
    Ray screenPointToRay(const glm::vec2& pixels) const;

    static void fields(FieldTable<Camera>& t) {
        t.field("fieldOfView", &Camera::fieldOfView)
            .field("nearClip", &Camera::nearClip)
            .field("farClip", &Camera::farClip);
    }

  private:
    glm::vec2 screenSize() const;
    // Half the view's height and width at depth 1.
    glm::vec2 halfExtent() const;
};

}  // namespace pw
