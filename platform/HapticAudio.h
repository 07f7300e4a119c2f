#pragma once
#include <memory>

#include "engine/media/AudioOutput.h"

namespace pw {

class Window;

// Sound that the hand feels too, on a device that vibrates: every operation goes on to the
// output it wraps, and the plays of the race's sounds buzz the device, briefly for a pickup
// ("collect") and a plank ("brick"), longer for a fall ("jump") and longest for a drowning
// ("dead"). Other sounds (the music, a finish block) do not buzz.
class HapticAudio : public AudioOutput {
  public:
    HapticAudio(std::unique_ptr<AudioOutput> inner, Window& window)
        : inner_(std::move(inner)), window_(window) {}

    void apply(Op op, const AudioSource& source) override;

    // The buzz in milliseconds for a play of the clip of that name; 0 for none.
    static int buzzFor(const std::string& clip);

  private:
    std::unique_ptr<AudioOutput> inner_;
    Window& window_;
};

}  // namespace pw
