/*
 * Opens the SDL window and, only if that succeeds, hands it to attach together with SdlAudio::open
 * as a function; no sound device is opened here.
 */
#include "platform/GameWindow.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"

namespace pw {

std::unique_ptr<GameWindow> GameWindow::open(Runtime& runtime, const WindowOptions& options,
                                             std::string& why, bool advertsOnScreen) {
    std::unique_ptr<SdlWindow> window = SdlWindow::open(options, why);
    if (!window) return nullptr;
    return attach(runtime, std::move(window), &SdlAudio::open, why, advertsOnScreen);
}

}  // namespace pw
