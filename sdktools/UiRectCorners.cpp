/*
 * Converts two corner offsets into size and pivot offset: 10 and 30 with pivot 0.5 give 20 and 20.
 */
#include "sdktools/UiRectCorners.h"

#include "engine/ui/UiRect.h"

namespace pw {

void setCornerOffsets(UiRect& rect, glm::vec2 offsetMin, glm::vec2 offsetMax) {
    rect.size = offsetMax - offsetMin;
    rect.offset = offsetMin + rect.size * rect.pivot;
}

}  // namespace pw
