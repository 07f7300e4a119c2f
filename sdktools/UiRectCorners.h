#pragma once
#include <glm/vec2.hpp>

namespace pw {

class UiRect;

// Places a rectangle by its corners' offsets from its anchors: bottom-left `offsetMin`, top-right
// `offsetMax`. With anchors at the parent's corners, (0, 0) and (0, 0) fill the parent.
void setCornerOffsets(UiRect& rect, glm::vec2 offsetMin, glm::vec2 offsetMax);

}  // namespace pw
