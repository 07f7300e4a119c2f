/*
 * Opens the default sound output and fills it on demand: SDL calls back from its own audio thread,
 * and the callback passes the output buffer straight to the stored mix function. Opening starts
 * the audio subsystem, then the device, and a failure undoes what was started. Whatever the mix
 * function touches is shared with that thread from the moment the device is unpaused until it is
 * closed.
 */
#include "platform/sdl/SdlAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/sdl/SystemAllocations.h"

namespace pw {
namespace {

// Holds standard error at /dev/null for its lifetime: the sound libraries below SDL write their
// own lines there while they look for a device, and the reason a device cannot be had is told
// once, by the caller.
class QuietStderr {
  public:
    QuietStderr() {
        // Text buffered so far must reach the real standard error before the descriptor is
        // switched.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        // Without a saved copy the constructor redirected nothing, so there is nothing to put
        // back.
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(AudioPull pull, std::string& error) {
    SystemAllocations systemState;
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound (") + SDL_GetError() + ")";
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio(std::move(pull)));
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::callback;
    // SDL keeps this raw pointer. The object lives on the heap, so its address holds when the
    // unique_ptr is returned.
    want.userdata = audio.get();
    SDL_AudioSpec have{};
    // The 0 allows no changes to the format, so SDL converts where the hardware differs and the
    // callback still gets stereo float.
    audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio->device_ == 0) {
        error = std::string("no sound device (") + SDL_GetError() + ")";
        // With device_ at 0 the destructor returns early, so the subsystem is ended once, by the
        // next line.
        audio.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    audio->rate_ = have.freq;
    // Devices open paused; starting last means rate_ is set before the first callback.
    SDL_PauseAudioDevice(audio->device_, 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    // A frame is two floats, 8 bytes: a buffer of 8192 bytes holds 1024 frames.
    int frames = bytes / static_cast<int>(2 * sizeof(float));
    audio->pull_(reinterpret_cast<float*>(stream), frames);
}

}  // namespace pw
