#pragma once
#include "app/CommandLine.h"

namespace pw {

// Plays the game until quit (or the requested number of levels); returns the exit status.
int playGame(const PlayOptions& options);

}  // namespace pw
