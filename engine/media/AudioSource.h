#pragma once
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/media/AssetName.h"

namespace pw {

// A source's loudness (1 is the clip as recorded) and pitch (1 is the clip's own speed).
inline constexpr FieldRange kVolumeRange{0.0, 10.0};
inline constexpr FieldRange kPitchRange{0.0, 10.0};

// Plays a clip through the runtime's audio output. Without sample data to run out, a source
// plays until it is paused or stopped.
class AudioSource : public Component {
  public:
    AudioClip clip;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    AudioMixerGroup mixerGroup;

    // Plays from the start, also when already playing.
    void play();
    void pause();
    void stop();
    bool isPlaying() const { return playing_; }

    static void fields(FieldTable<AudioSource>& t) {
        t.field("clip", &AudioSource::clip)
            .field("loop", &AudioSource::loop)
            .field("volume", &AudioSource::volume, kVolumeRange)
            .field("pitch", &AudioSource::pitch, kPitchRange)
            .field("mixerGroup", &AudioSource::mixerGroup);
    }

  private:
    bool playing_ = false;
};

}  // namespace pw
