#pragma once

namespace pw {

// Ctrl-C and SIGTERM ask the program to stop at the end of the frame: a run of the game ends as
// when Q is pressed, the store keeping every write.
void catchQuitSignals();
bool quitSignalled();

}  // namespace pw
