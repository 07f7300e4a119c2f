/*
 * Registers the UI component types under the names scene files use for them, so renaming one here
 * would break the scenes that hold the old name.
 */
#include "engine/ui/Widgets.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFollow.h"
#include "engine/ui/UiRect.h"

namespace pw {

void registerWidgets(ComponentRegistry& registry) {
    registry.add<Canvas>("Canvas");
    registry.add<CanvasScaler>("CanvasScaler");
    registry.add<UiRect>("UiRect");
    registry.add<Image>("Image");
    registry.add<Text>("Text");
    registry.add<Slider>("Slider");
    registry.add<Button>("Button");
    registry.add<UiFollow>("UiFollow");
}

}  // namespace pw
