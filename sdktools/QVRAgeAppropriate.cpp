/*
 * Gives the panel base the text widget's rectangle, or null without content.
 */
#include "sdktools/QVRAgeAppropriate.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace pw {

UiRect* QVRAgeAppropriate::insetRect() const {
    return content ? content->object().getComponent<UiRect>() : nullptr;
}

}  // namespace pw
