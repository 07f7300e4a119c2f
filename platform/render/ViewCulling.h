#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace pw {

// False when a box (its lowest and highest corners in its own frame) lies wholly beyond one
// side of the view, so that nothing inside it could be drawn; `clip` takes the box's frame to
// clip space. True otherwise, even for some boxes that only pass near a corner of the view.
bool boxMayShow(const glm::mat4& clip, const glm::vec3& low, const glm::vec3& high);

}  // namespace pw
