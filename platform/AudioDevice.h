#pragma once
#include <functional>

namespace pw {

// Fills `frames` frames of interleaved stereo samples in [-1, 1]; runs on the device's thread.
using AudioPull = std::function<void(float* out, int frames)>;

// A sound device playing what its pull function mixes, from creation until it is destroyed.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual int sampleRate() const = 0;
};

}  // namespace pw
