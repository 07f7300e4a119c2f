#pragma once
#include <memory>

#include "app/play/PlayView.h"

namespace pw {

// The view of a terminal: the live screen when standard output is a terminal, plain lines with
// keys when only standard input is one; null otherwise (plain lines without keys then).
std::unique_ptr<PlayView> openTerminalView(const ViewSettings& settings);

}  // namespace pw
