/*
 * Sets the match on its object's CanvasScaler once, at creation, from the screen size at that
 * moment.
 */
#include "shell/CanvasScaleHandler.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

namespace pw {
namespace {

constexpr float kTallScreen = 1.75f;

}  // namespace

void CanvasScaleHandler::onCreate() {
    auto* scaler = object().getComponent<CanvasScaler>();
    if (!scaler) {
        logLine("CanvasScaleHandler: " + object().path() + " has no CanvasScaler");
        return;
    }
    const Platform& screen = runtime().platform();
    const int larger = std::max(screen.screenWidth, screen.screenHeight);
    const int smaller = std::min(screen.screenWidth, screen.screenHeight);
    if (smaller <= 0) return;
    // Longer over shorter side, so orientation does not matter: 1920 by 1080 gives about 1.78 and
    // a match of 0.5, 1024 by 768 about 1.33 and 1.0.
    const float ratio = static_cast<float>(larger) / static_cast<float>(smaller);
    scaler->matchWidthOrHeight = ratio < kTallScreen ? 1.0f : 0.5f;
}

}  // namespace pw
