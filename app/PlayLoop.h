#pragma once
#include <optional>

#include "app/KeyControls.h"
#include "app/autopilot/Autopilot.h"
#include "app/play/RaceWatch.h"

namespace pw {

class PlayView;
class Runtime;
class SessionRecorder;
struct PlayOptions;

// The frames of `plankway play` on a started runtime: before each, the person's keys and the
// autopilot's input; after it, what the view shows. The caller keeps the pace.
class PlayLoop {
  public:
    // With a recorder, the frames run through it and it records them.
    PlayLoop(Runtime& runtime, PlayView& view, const PlayOptions& options,
             SessionRecorder* recorder = nullptr);

    // One frame of `seconds`; false once the levels asked for are finished or Q was pressed.
    bool frame(double seconds);
    // The run is over: the recording ends, the level in progress ends as it stands and the
    // view closes.
    void finish();

  private:
    Runtime& rt_;
    PlayView& view_;
    SessionRecorder* recorder_;
    std::optional<int> levels_;
    RaceWatch watch_;
    Autopilot autopilot_;
    KeyControls keys_;
};

}  // namespace pw
