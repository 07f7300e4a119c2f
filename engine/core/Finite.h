#pragma once
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace pw {

// True when every component is a finite number: neither infinite nor "not a number".
template <glm::length_t N>
bool allFinite(const glm::vec<N, float, glm::defaultp>& v) {
    for (glm::length_t i = 0; i < N; ++i) {
        if (!std::isfinite(v[i])) return false;
    }
    return true;
}

inline bool allFinite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace pw
