/*
 * Gives the panel base maskView's rectangle to inset, or null without maskView.
 */
#include "sdktools/QVRPrivacyPolicy.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace pw {

UiRect* QVRPrivacyPolicy::insetRect() const {
    return maskView ? maskView->object().getComponent<UiRect>() : nullptr;
}

}  // namespace pw
