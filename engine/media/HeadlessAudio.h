#pragma once
#include "engine/media/AudioOutput.h"

namespace pw {

class Trace;

// The output without a sound device: each play, pause and stop becomes an "audio" trace event
// with the operation, the clip's name (null without a clip), the volume and the pitch.
class HeadlessAudio : public AudioOutput {
  public:
    explicit HeadlessAudio(Trace& trace) : trace_(trace) {}
    void apply(Op op, const AudioSource& source) override;

  private:
    Trace& trace_;
};

}  // namespace pw
