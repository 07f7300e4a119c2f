#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/HeadlessAudio.h"
#include "platform/audio/Mixer.h"

namespace pw {

class AudioSource;
class Log;
class Resources;
class Trace;

// The audio output of the window: every play, pause and stop goes to the trace, as without a
// device, and to the mixer with the source's clip ("sounds/NAME.wav", read once), volume,
// pitch and loop flag. A clip that cannot be read is silent, with one log line.
class MixerOutput : public AudioOutput {
  public:
    MixerOutput(std::shared_ptr<Mixer> mixer, const Resources& resources, Trace& trace, Log& log)
        : mixer_(std::move(mixer)), resources_(resources), trace_(trace), log_(log) {}

    void apply(Op op, const AudioSource& source) override;
    // Once a frame: silences the voices of sources that are gone.
    void update();

  private:
    const WavClip* clip(const std::string& name);

    std::shared_ptr<Mixer> mixer_;
    const Resources& resources_;
    HeadlessAudio trace_;
    Log& log_;
    std::set<std::string> missing_;
    std::map<std::uint64_t, SlotId> playing_;
};

}  // namespace pw
