// Under Node there is no screen: play runs with the headless view.
#include "platform/GameWindow.h"

namespace pw {

std::unique_ptr<GameWindow> GameWindow::open(Runtime&, const WindowOptions&, std::string& why,
                                             bool) {
    why = "no window under Node";
    return nullptr;
}

}  // namespace pw
