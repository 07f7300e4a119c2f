/*
 * Drives an interactive run one frame at a time: a key press and the autopilot feed the runtime,
 * then the watch takes in the result and the view draws it. A quit key returns before the runtime
 * runs. Reaching the level limit returns before the view draws, so finish() does the last drawing.
 */
#include "app/PlayLoop.h"

#include "app/CommandLine.h"
#include "app/play/PlayView.h"
#include "app/record/SessionRecorder.h"
#include "engine/core/Runtime.h"

namespace pw {

PlayLoop::PlayLoop(Runtime& runtime, PlayView& view, const PlayOptions& options,
                   SessionRecorder* recorder)
    : rt_(runtime),
      view_(view),
      recorder_(recorder),
      levels_(options.levels),
      watch_(runtime),
      autopilot_(runtime, options.seed),
      keys_(runtime, !options.autopilot) {
    if (options.autopilot) autopilot_.setMode(Autopilot::Mode::Full);
}

bool PlayLoop::frame(double seconds) {
    if (std::optional<char> key = view_.key()) keys_.press(*key);
    if (keys_.quitAsked()) return false;
    keys_.beforeFrame(seconds);
    autopilot_.beforeFrame();
    if (recorder_) {
        recorder_->runFrame(seconds);
    } else {
        rt_.runFrame(seconds);
    }
    if (levels_ && watch_.finishedLevels() >= *levels_) return false;
    watch_.afterFrame();
    view_.frame(watch_);
    return true;
}

void PlayLoop::finish() {
    if (recorder_) recorder_->finish();
    watch_.finish();
    view_.frame(watch_);
    view_.close(watch_.results());
}

}  // namespace pw
