/*
 * Turns play, pause and stop requests for audio sources into OpenAL calls. A play finds or loads
 * the clip's buffer, finds or makes the voice that belongs to the source, and restarts that voice
 * with the source's current settings. Buffers are cached by clip name until the end, while voices
 * are swept when a new one is needed. Without a context apply and setPaused do nothing, so callers
 * need not care whether there is sound.
 */
#include "platform/web/WebAudio.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/media/AudioSource.h"
#include "platform/web/WavFile.h"

// emscripten's OpenAL pause and resume of a whole device (ALC_SOFT_pause_device).
extern "C" void emscripten_alcDevicePauseSOFT(ALCdevice* device);
extern "C" void emscripten_alcDeviceResumeSOFT(ALCdevice* device);

namespace pw {
namespace {

ALenum formatOf(const WavSound& s) {
    if (s.channels == 1) return s.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    return s.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

// Before a context is current the property access throws, and the state stays "none". The text is
// on the heap, for the caller to free.
EM_JS(char*, pwAudioState, (), {
    let state = "none";
    try {
        state = AL.currentCtx.audioCtx.state;
    } catch (e) {
    }
    return allocateUTF8(state);
});

std::vector<std::uint8_t> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

WebAudio::WebAudio(Runtime& runtime) : runtime_(runtime) {
    device_ = alcOpenDevice(nullptr);
    if (device_) context_ = alcCreateContext(device_, nullptr);
    // Covers both failures, as context_ also stays null when there is no device.
    if (!context_) {
        runtime_.log().write("audio: no audio device; playing silent");
        return;
    }
    alcMakeContextCurrent(context_);
}

WebAudio::~WebAudio() {
    // Sources go first because OpenAL refuses to delete a buffer that a source still uses; the
    // context and then the device follow, once nothing depends on them.
    for (const Voice& v : voices_) alDeleteSources(1, &v.al);
    for (const auto& [name, b] : buffers_)
        if (b) alDeleteBuffers(1, &b);
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

ALuint WebAudio::buffer(const std::string& clip) {
    auto found = buffers_.find(clip);
    if (found != buffers_.end()) return found->second;
    ALuint b = 0;
    const std::string relative = "sounds/" + clip + ".wav";
    try {
        auto file = runtime_.resources().find(relative);
        if (!file) throw std::runtime_error("is missing");
        WavSound s = parseWav(readFile(*file));
        alGenBuffers(1, &b);
        alBufferData(b, formatOf(s), s.samples.data(), static_cast<ALsizei>(s.samples.size()),
                     s.sampleRate);
    } catch (const std::exception& e) {
        // The exception texts are written to complete this sentence, as in "audio: sounds/hit.wav
        // is missing; the clip plays silent".
        runtime_.log().write("audio: " + relative + " " + e.what() + "; the clip plays silent");
    }
    // A failure is cached too, as 0, so a missing clip is looked for and logged once rather than
    // on each play.
    buffers_.emplace(clip, b);
    return b;
}

void WebAudio::reclaim() {
    std::erase_if(voices_, [this](const Voice& v) {
        Component* c = runtime_.componentSlots().get(v.source);
        // Preset so that a voice whose state cannot be read counts as stopped and is freed.
        ALint state = AL_STOPPED;
        alGetSourcei(v.al, AL_SOURCE_STATE, &state);
        // A paused voice is not stopped, so it survives the sweep and keeps its position.
        if (c && state != AL_STOPPED) return false;
        alDeleteSources(1, &v.al);
        return true;
    });
}

// Each source has at most one voice, so playing again restarts its sound instead of layering a
// second. The reference points into voices_ and holds only until that vector next changes.
WebAudio::Voice& WebAudio::voiceFor(const AudioSource& source) {
    SlotId id = slotOf(source);
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [id](const Voice& v) { return v.source == id; });
    if (it != voices_.end()) return *it;
    reclaim();
    Voice v{id, 0};
    alGenSources(1, &v.al);
    voices_.push_back(v);
    return voices_.back();
}

void WebAudio::apply(Op op, const AudioSource& source) {
    if (!context_) return;
    // Pause and stop only look for an existing voice; a source that has none is left alone.
    if (op != Op::Play) {
        SlotId id = slotOf(source);
        for (const Voice& v : voices_) {
            if (v.source == id) op == Op::Pause ? alSourcePause(v.al) : alSourceStop(v.al);
        }
        return;
    }
    if (source.clip.empty()) return;
    ALuint b = buffer(source.clip.name);
    if (!b) return;
    Voice& v = voiceFor(source);
    // OpenAL does not let the buffer of a playing or paused source be changed, so the voice is
    // stopped first.
    alSourceStop(v.al);
    alSourcei(v.al, AL_BUFFER, static_cast<ALint>(b));
    // OpenAL rejects a negative gain and a pitch of zero or less, so both are held in range.
    alSourcef(v.al, AL_GAIN, std::max(0.0f, source.volume));
    alSourcef(v.al, AL_PITCH, std::max(0.01f, source.pitch));
    alSourcei(v.al, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(v.al);
}

void WebAudio::setPaused(bool paused) {
    if (!device_ || !context_) return;
    // Acts on the whole device and leaves the voices' own states alone, so a sound the game had
    // paused stays paused after the resume.
    paused ? emscripten_alcDevicePauseSOFT(device_) : emscripten_alcDeviceResumeSOFT(device_);
}

std::string WebAudio::state() const {
    if (!context_) return "none";
    char* raw = pwAudioState();
    std::string s(raw);
    std::free(raw);
    return s;
}

}  // namespace pw
