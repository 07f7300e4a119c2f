#include "platform/render/ViewCulling.h"

#include <glm/vec4.hpp>

namespace pw {

bool boxMayShow(const glm::mat4& clip, const glm::vec3& low, const glm::vec3& high) {
    unsigned beyondAll = 0x3f;  // the sides of the view that every corner so far lies beyond
    for (int i = 0; i < 8 && beyondAll != 0; ++i) {
        glm::vec4 p = clip * glm::vec4(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y,
                                       i & 4 ? high.z : low.z, 1.0f);
        unsigned beyond = (p.x < -p.w ? 1u : 0u) | (p.x > p.w ? 2u : 0u) | (p.y < -p.w ? 4u : 0u) |
                          (p.y > p.w ? 8u : 0u) | (p.z < -p.w ? 16u : 0u) | (p.z > p.w ? 32u : 0u);
        beyondAll &= beyond;
    }
    return beyondAll == 0;
}

}  // namespace pw
