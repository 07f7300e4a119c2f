#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace pw {

class SceneObject;
class Transform;

// An object's world placement, composed in one pass up its parent chain.
struct WorldPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    // Same position and rotation (scale is not followed).
    bool samePlacement(const WorldPose& other) const {
        return position == other.position && rotation == other.rotation;
    }
    // Same placement and scale: what is placed below it is placed as before.
    bool samePose(const WorldPose& other) const {
        return samePlacement(other) && scale == other.scale;
    }
};

WorldPose worldPoseOf(const SceneObject& object);
// The placement of a child whose parent is placed at `parent`.
WorldPose composedPose(const WorldPose& parent, const Transform& child);

}  // namespace pw
