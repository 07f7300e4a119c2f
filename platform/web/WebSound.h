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
// The browser's audio context is made only once the page lets the game sound (its first touch,
// click or key, which browsers require anyway); until then the timer mixes the blocks as time
// passes and drops them, so the game's sounds go on and the mixer keeps up with its commands.
class WebSound final : public AudioDevice {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kBlockFrames = 1024;
    static constexpr int kBlocks = 4;

    // Null, with the reason in `why`, when the browser has no Web Audio.
    static std::unique_ptr<AudioDevice> open(AudioPull pull, std::string& why);
    ~WebSound() override;
    int sampleRate() const override { return kRate; }

    // Holds the sound while the page is hidden.
    static void setPaused(bool paused);
    // Silences everything the game plays (the page's sound switch), or lets it play, making the
    // audio context the first time; kept for a device opened later.
    static void setMuted(bool muted);
    static bool muted();
    // The gain of the browser's audio output: 0 while muted or before there is a context.
    static double outputGain();
    // The browser's audio context: "running", "suspended" (while paused, or where the browser
    // still holds it), "closed", or "none" before the first unmuting or without a device.
    static std::string state();

  private:
    explicit WebSound(AudioPull pull) : pull_(std::move(pull)) {}
    // Makes the audio context and starts the queue; false when the browser refuses.
    bool start();
    static void onTimer(void* self);
    // Without a context: mixes and drops the blocks that the time since the last tick holds.
    void dropDue();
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
    double lastTick_ = 0.0;  // milliseconds
    double dueFrames_ = 0.0;
};

}  // namespace pw
