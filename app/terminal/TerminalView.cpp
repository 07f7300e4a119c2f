/*
 * Picks a view by which standard streams are terminals, trying plain lines with keys when the live
 * screen cannot open.
 */
#include "app/terminal/TerminalView.h"

#include <unistd.h>

#include <iostream>

#include "app/play/PlainView.h"
#include "app/terminal/KeyReader.h"
#include "app/terminal/ScreenView.h"

namespace pw {

std::unique_ptr<PlayView> openTerminalView(const ViewSettings& settings) {
    const bool keys = isatty(STDIN_FILENO);
    if (isatty(STDOUT_FILENO)) {
        if (auto screen = ScreenView::open(settings, keys)) return screen;
    }
    if (!keys) return nullptr;
    // The lambda shares the reader, so the terminal's settings come back once its last copy is
    // gone.
    std::shared_ptr<KeyReader> reader = KeyReader::open();
    if (!reader) return nullptr;
    return std::make_unique<PlainView>(std::cout, settings, [reader] { return reader->read(); });
}

}  // namespace pw
