/*
 * Converts between world points and screen pixels through view space, where z is the depth along
 * forward, and normalized coordinates from -1 to 1. Both directions share halfExtent(), so they
 * agree on the field of view.
 */
#include "engine/media/Camera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"

namespace pw {

Camera* Camera::main(const Runtime& runtime) {
    auto isMain = [](SceneObject& o) {
        // A tagged object without an enabled camera is passed over, so the search goes on to the
        // next.
        auto* camera = o.compareTag("MainCamera") ? o.getComponent<Camera>() : nullptr;
        return camera && camera->enabled();
    };
    SceneObject* found = runtime.findFirst(isMain);
    return found ? found->getComponent<Camera>() : nullptr;
}

glm::vec2 Camera::screenSize() const {
    return runtime().platform().screenSize();
}

glm::vec2 Camera::halfExtent() const {
    glm::vec2 screen = screenSize();
    float aspect = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
    // At 60 degrees h is tan(30), about 0.577; a 1920 x 1080 screen then gives a half width of
    // about 1.026.
    float h = std::tan(glm::radians(fieldOfView) * 0.5f);
    return {h * aspect, h};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const Transform& t = transform();
    glm::vec3 view = glm::inverse(t.rotation()) * (world - t.position());
    // A point level with the camera has no projection, and dividing by its depth would fail.
    if (view.z == 0.0f) return {0.0f, 0.0f, 0.0f};
    glm::vec2 ndc = glm::vec2(view.x, view.y) / (view.z * halfExtent());
    glm::vec2 pixels = (ndc * 0.5f + 0.5f) * screenSize();
    return {pixels.x, pixels.y, view.z};
}

Ray Camera::screenPointToRay(const glm::vec2& pixels) const {
    glm::vec2 screen = screenSize();
    glm::vec2 ndc = glm::vec2(screen.x > 0.0f ? pixels.x / screen.x : 0.5f,
                              screen.y > 0.0f ? pixels.y / screen.y : 0.5f) *
                        2.0f -
                    1.0f;
    glm::vec3 view(ndc * halfExtent(), 1.0f);
    const Transform& t = transform();
    glm::quat rotation = t.rotation();
    // The view vector has z = 1, so scaling it by nearClip before normalizing puts the origin
    // exactly on the near plane.
    return {t.position() + rotation * (view * nearClip), rotation * glm::normalize(view)};
}

}  // namespace pw
