// Under Node the program has no terminal screen of its own: play writes plain lines.
#include "app/terminal/TerminalView.h"

namespace pw {

std::unique_ptr<PlayView> openTerminalView(const ViewSettings&) {
    return nullptr;
}

}  // namespace pw
