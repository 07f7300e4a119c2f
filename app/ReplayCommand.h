#pragma once
#include "app/CommandLine.h"
#include "app/play/PlayView.h"

namespace pw {

// Shows the recording of `--replay FILE` as `run` plays it: in the game's window, or without one
// in the terminal view (`openView`, else plain lines); as fast as it goes, or with --realtime at
// the pace it was played. P pauses and resumes, Q (or Escape, or closing the window) stops it.
// Returns the exit status; a bad line of the recording throws ScriptError.
int replayGame(const PlayOptions& options, const ViewOpener& openView = {});

}  // namespace pw
