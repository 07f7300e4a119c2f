/*
 * Feeds the game's mixed sound to OpenAL from a repeating timer. While there is a context, each
 * tick takes back the played buffers, refills them through the pull function and restarts a source
 * that ran dry; without one, the tick pulls blocks at the pace of real time and throws them away.
 * The mute and pause switches are file-wide flags, so they can be set before a device exists, and
 * start applies them when it makes the context.
 */
#include "platform/web/WebSound.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// emscripten's OpenAL pause and resume of a whole device (ALC_SOFT_pause_device).
extern "C" void emscripten_alcDevicePauseSOFT(ALCdevice* device);
extern "C" void emscripten_alcDeviceResumeSOFT(ALCdevice* device);

namespace pw {
namespace {

// Shorter than a block, which lasts 1024 / 44100 s or about 23 ms; the four queued blocks cover
// about 93 ms.
constexpr double kTimerMilliseconds = 20.0;
// Without a context, the most time one tick mixes: after a stall (a hidden page's slowed
// timers) the sounds skip ahead instead of catching up.
constexpr double kMostDueFrames = WebSound::kRate / 4.0;

WebSound* gSound = nullptr;
bool gMuted = false;
bool gPaused = false;

EM_JS(char*, pwAudioState, (), {
    let state = "none";
    try {
        state = AL.currentCtx.audioCtx.state;
    } catch (e) {
    }
    return allocateUTF8(state);
});

EM_JS(double, pwAudioGain, (), {
    try {
        return AL.currentCtx.gain.gain.value;
    } catch (e) {
        return 0;
    }
});

}  // namespace

std::unique_ptr<AudioDevice> WebSound::open(AudioPull pull, std::string& why) {
    std::unique_ptr<WebSound> sound(new WebSound(std::move(pull)));
    sound->device_ = alcOpenDevice(nullptr);
    if (!sound->device_) {
        why = "no audio device in this browser";
        return nullptr;
    }
    sound->mix_.resize(2 * kBlockFrames);
    sound->pcm_.resize(2 * kBlockFrames);
    sound->lastTick_ = emscripten_get_now();
    sound->timer_ = emscripten_set_interval(onTimer, kTimerMilliseconds, sound.get());
    gSound = sound.get();
    // If start fails here, context_ stays null and the timer goes on dropping blocks; a later
    // setMuted(false) tries again.
    if (!gMuted) sound->start();
    return sound;
}

bool WebSound::start() {
    context_ = alcCreateContext(device_, nullptr);
    if (!context_) return false;
    alcMakeContextCurrent(context_);
    alListenerf(AL_GAIN, gMuted ? 0.0f : 1.0f);
    alGenSources(1, &source_);
    free_.resize(kBlocks);
    alGenBuffers(kBlocks, free_.data());
    // The whole queue is filled before playing starts, so the source has something to play at
    // once.
    while (queueBlock()) {
    }
    alSourcePlay(source_);
    if (gPaused) emscripten_alcDevicePauseSOFT(device_);
    return true;
}

WebSound::~WebSound() {
    // The timer goes first because it holds a bare pointer to this object; the source goes before
    // its context, and the context before the device.
    if (timer_) emscripten_clear_interval(timer_);
    if (gSound == this) gSound = nullptr;
    if (source_) {
        alSourceStop(source_);
        alDeleteSources(1, &source_);
    }
    if (!free_.empty()) alDeleteBuffers(static_cast<ALsizei>(free_.size()), free_.data());
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

bool WebSound::queueBlock() {
    if (free_.empty()) return false;
    pull_(mix_.data(), kBlockFrames);
    // Samples outside -1 to 1 are clamped so that they cannot wrap around as shorts: 0.5 becomes
    // 16384 and 1.5 becomes 32767.
    std::transform(mix_.begin(), mix_.end(), pcm_.begin(), [](float v) {
        return static_cast<short>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    });
    ALuint buffer = free_.back();
    free_.pop_back();
    alBufferData(buffer, AL_FORMAT_STEREO16, pcm_.data(),
                 static_cast<ALsizei>(pcm_.size() * sizeof(short)), kRate);
    alSourceQueueBuffers(source_, 1, &buffer);
    return true;
}

void WebSound::dropDue() {
    double now = emscripten_get_now();
    // A 20 ms tick adds 882 frames, so the first drops nothing and the second, at 1764, drops one
    // block and keeps 740. While paused no time is counted, yet lastTick_ moves on, so resuming
    // brings no backlog.
    if (!gPaused)
        dueFrames_ = std::min(dueFrames_ + (now - lastTick_) * kRate / 1000.0, kMostDueFrames);
    lastTick_ = now;
    for (; dueFrames_ >= kBlockFrames; dueFrames_ -= kBlockFrames) pull_(mix_.data(), kBlockFrames);
}

void WebSound::onTimer(void* self) {
    auto& s = *static_cast<WebSound*>(self);
    if (!s.context_) {
        s.dropDue();
        return;
    }
    ALint done = 0;
    alGetSourcei(s.source_, AL_BUFFERS_PROCESSED, &done);
    for (; done > 0; --done) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(s.source_, 1, &buffer);
        s.free_.push_back(buffer);
    }
    while (s.queueBlock()) {
    }
    // A queue that ran dry (the page was busy) stops its source; it starts again.
    ALint playing = AL_STOPPED;
    alGetSourcei(s.source_, AL_SOURCE_STATE, &playing);
    if (playing != AL_PLAYING) alSourcePlay(s.source_);
}

void WebSound::setPaused(bool paused) {
    gPaused = paused;
    if (!gSound || !gSound->context_) return;
    paused ? emscripten_alcDevicePauseSOFT(gSound->device_)
           : emscripten_alcDeviceResumeSOFT(gSound->device_);
}

void WebSound::setMuted(bool muted) {
    gMuted = muted;
    if (!gSound) return;
    if (gSound->context_) {
        // Muting only sets the gain to 0; the blocks are still mixed and queued, so the sounds
        // keep their place in time.
        alListenerf(AL_GAIN, muted ? 0.0f : 1.0f);
    } else if (!muted) {
        gSound->start();
    }
}

bool WebSound::muted() {
    return gMuted;
}

double WebSound::outputGain() {
    return gSound && gSound->context_ ? pwAudioGain() : 0.0;
}

std::string WebSound::state() {
    if (!gSound || !gSound->context_) return "none";
    char* raw = pwAudioState();
    std::string s(raw);
    // allocateUTF8 took this string from the C heap, so it is freed here after the copy.
    std::free(raw);
    return s;
}

}  // namespace pw
