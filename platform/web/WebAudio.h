#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/SlotTable.h"
#include "engine/media/AudioOutput.h"

namespace pw {

class Runtime;

// Plays the game's audio sources through the browser's OpenAL (Web Audio underneath). Clips are
// "sounds/NAME.wav" below the asset roots, loaded on first play. emscripten's OpenAL resumes its
// audio context on the page's first touch, click or key, as browsers require. Without an audio
// device the game plays silent.
class WebAudio final : public AudioOutput {
  public:
    explicit WebAudio(Runtime& runtime);
    ~WebAudio() override;
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    void apply(Op op, const AudioSource& source) override;
    // Holds every sound while the page is hidden.
    void setPaused(bool paused);
    // The browser's audio context: "running", "suspended" (until the first touch, or while
    // paused), "closed", or "none" without a device.
    std::string state() const;

  private:
    struct Voice {
        SlotId source;
        ALuint al = 0;
    };
    // The clip's buffer, 0 when it is missing or unreadable (said once in the log).
    ALuint buffer(const std::string& clip);
    Voice& voiceFor(const AudioSource& source);
    // Frees the voices of sources that are gone, and of stopped one-shots.
    void reclaim();

    Runtime& runtime_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::unordered_map<std::string, ALuint> buffers_;
    std::vector<Voice> voices_;
};

}  // namespace pw
