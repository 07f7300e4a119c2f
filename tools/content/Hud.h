#pragma once
#include "tools/content/SceneJson.h"

namespace pw::content {

// The HUD template shared by every level (resource "HUD"): the canvas with its canvasManager,
// the in-game, win, lose, reward, pause and shop panels, the level strip, the coin counter and
// the coin fly effect. Buttons call the canvasManager on the root object "HUD" by name.
Json hudTemplate();
// The race progress bars of a level, one per racer (the runner's first, in the player's
// colour), on a canvas under the HUD's, with the marker that follows the runner.
Json raceBars();

}  // namespace pw::content
