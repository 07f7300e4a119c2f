#pragma once
#include <glm/vec4.hpp>

namespace pw {

// Red, green, blue, alpha in [0, 1].
using Color = glm::vec4;

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace pw
