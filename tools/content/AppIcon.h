#pragma once
#include <string>

#include "tools/content/SpriteRecipe.h"

namespace pw::content {

// The game's icon on a home screen, a square of `side` pixels named "icon-SIDE": a runner with
// a stack of bricks crossing a plank bridge over the water, on the sky of the levels. The
// picture fills the square and keeps its figure inside the middle circle of 80 % of the side,
// so a launcher may also cut it to a circle or a rounded shape.
SpriteRecipe appIcon(int side);

}  // namespace pw::content
