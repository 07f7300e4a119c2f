#pragma once

namespace pw {

class AudioSource;

// Where audio sources play: told of every play, pause and stop with the source as it is then.
class AudioOutput {
  public:
    enum class Op { Play, Pause, Stop };

    virtual ~AudioOutput() = default;
    virtual void apply(Op op, const AudioSource& source) = 0;
};

}  // namespace pw
