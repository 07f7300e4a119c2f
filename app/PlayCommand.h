#pragma once
#include "app/CommandLine.h"
#include "app/play/PlayView.h"

namespace pw {

// Plays the game until quit (or the requested number of levels); returns the exit status. The
// view comes from `openView` when it gives one, else it is plain lines on standard output.
int playGame(const PlayOptions& options, const ViewOpener& openView = {});

}  // namespace pw
