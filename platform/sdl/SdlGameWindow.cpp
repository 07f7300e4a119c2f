#include "platform/GameWindow.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"

namespace pw {

std::unique_ptr<GameWindow> GameWindow::open(Runtime& runtime, const WindowSpec& spec,
                                             std::string& why, bool advertsOnScreen) {
    std::unique_ptr<SdlWindow> window = SdlWindow::open(spec, why);
    if (!window) return nullptr;
    return attach(runtime, std::move(window), &SdlAudio::open, why, advertsOnScreen);
}

}  // namespace pw
