/*
 * Records whether the source plays and then tells the runtime's audio output, in that order, so
 * the output already sees the new isPlaying() state.
 */
#include "engine/media/AudioSource.h"

#include "engine/core/Runtime.h"
#include "engine/media/AudioOutput.h"

namespace pw {

void AudioSource::play() {
    playing_ = true;
    runtime().audio().apply(AudioOutput::Op::Play, *this);
}

void AudioSource::pause() {
    playing_ = false;
    runtime().audio().apply(AudioOutput::Op::Pause, *this);
}

void AudioSource::stop() {
    playing_ = false;
    runtime().audio().apply(AudioOutput::Op::Stop, *this);
}

}  // namespace pw
