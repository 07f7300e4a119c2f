#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/AudioDevice.h"

namespace pw {

// The default sound device through SDL2, 44.1 kHz stereo float, pulling from a mix function.
class SdlAudio : public AudioDevice {
  public:
    // Null, with the reason in `error`, when no sound device can be opened.
    static std::unique_ptr<SdlAudio> open(AudioPull pull, std::string& error);
    ~SdlAudio() override;
    int sampleRate() const override { return rate_; }

  private:
    SdlAudio(AudioPull pull) : pull_(std::move(pull)) {}
    static void callback(void* self, Uint8* stream, int bytes);

    AudioPull pull_;
    SDL_AudioDeviceID device_ = 0;
    int rate_ = 44100;
};

}  // namespace pw
