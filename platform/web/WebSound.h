#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"

namespace pw {

// The page's sound device: the browser's OpenAL (Web Audio underneath) playing a queue of short
// blocks that a timer keeps about a tenth of a second ahead, each mixed by the pull function.
// emscripten's OpenAL resumes its audio context on the page's first touch, click or key, as
// browsers require.
class WebSound final : public AudioDevice {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kBlockFrames = 1024;
    static constexpr int kBlocks = 4;

    // Null, with the reason in `why`, when the browser gives no audio device.
    static std::unique_ptr<AudioDevice> open(AudioPull pull, std::string& why);
    ~WebSound() override;
    int sampleRate() const override { return kRate; }

    // Holds the sound while the page is hidden.
    static void setPaused(bool paused);
    // Silences everything the game plays (the page's sound switch), or lets it play again; kept
    // for a device opened later.
    static void setMuted(bool muted);
    static bool muted();
    // The gain of the browser's audio output, 0 while muted; 0 without a device.
    static double outputGain();
    // The browser's audio context: "running", "suspended" (until the first touch, or while
    // paused), "closed", or "none" without a device.
    static std::string state();

  private:
    explicit WebSound(AudioPull pull) : pull_(std::move(pull)) {}
    static void onTimer(void* self);
    // Mixes the next block into a free buffer and queues it; false when none is free.
    bool queueBlock();

    AudioPull pull_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    ALuint source_ = 0;
    std::vector<ALuint> free_;
    std::vector<float> mix_;
    std::vector<short> pcm_;
    long timer_ = 0;
};

}  // namespace pw
