#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/SpscQueue.h"
#include "platform/audio/WavClip.h"

namespace pw {

// What the game thread asks of the mixer for one voice (one audio source).
struct MixCommand {
    enum class Op { Play, Pause, Stop };
    Op op = Op::Stop;
    std::uint64_t voice = 0;
    const WavClip* clip = nullptr;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
};

// A software mixer: voices play clips at their volume and pitch (resampled by linear
// interpolation to the device's rate), looping or once. The game thread posts commands, which
// never wait; the device thread renders and takes the commands at the start of each block.
class Mixer {
  public:
    static constexpr int kVoices = 32;

    explicit Mixer(int deviceRate) : deviceRate_(deviceRate) {}

    // Game thread. False when the command ring is full (the command is dropped).
    bool post(const MixCommand& command) { return commands_.push(command); }
    // Game thread: keeps a clip for as long as the mixer lives, so that voices may point at it.
    const WavClip* keep(const std::string& name, std::unique_ptr<WavClip> clip);
    // The clip kept under a name, or null.
    const WavClip* kept(const std::string& name) const;

    // Device thread: mixes `frames` stereo frames into out (overwriting it).
    void render(float* out, int frames);

  private:
    struct Voice {
        std::uint64_t id = 0;
        const WavClip* clip = nullptr;
        double position = 0.0;  // in clip frames
        double step = 1.0;      // clip frames per device frame
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
        bool active = false;
    };

    void apply(const MixCommand& command);
    Voice* find(std::uint64_t id);
    // Adds one voice's next frame into left and right; false when a one-shot clip ran out.
    static bool mixFrame(Voice& v, float& left, float& right);

    int deviceRate_;
    SpscQueue<MixCommand, 256> commands_;
    std::array<Voice, kVoices> voices_{};
    std::map<std::string, std::unique_ptr<WavClip>> clips_;
};

}  // namespace pw
