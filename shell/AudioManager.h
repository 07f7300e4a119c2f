#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/LiveInstance.h"
#include "engine/core/Ref.h"
#include "engine/media/AssetName.h"
#include "engine/media/AudioSource.h"

namespace pw {

// One named sound of the catalogue.
struct Sound {
    std::string name;
    AudioClip clip;
    float volume = 0.75f;
    float volumeVariance = 0.1f;
    float pitch = 1.0f;
    float pitchVariance = 0.1f;
    bool loop = false;
    Ref<AudioSource> source;  // made by the manager at start-up

    static void fields(FieldTable<Sound>& t) {
        t.field("name", &Sound::name)
            .field("clip", &Sound::clip)
            .field("volume", &Sound::volume, kVolumeRange)
            .field("volumeVariance", &Sound::volumeVariance, kUnitRange)
            .field("pitch", &Sound::pitch, kPitchRange)
            .field("pitchVariance", &Sound::pitchVariance, kUnitRange)
            .field("loop", &Sound::loop);
    }
};

// The process-wide catalogue of named sounds. The first manager survives scene loads; a later
// one removes itself.
class AudioManager : public Component {
  public:
    static LiveInstance<AudioManager> instance;

    AudioMixerGroup mixerGroup;
    std::vector<Sound> sounds;

    void Play(const std::string& sound);
    void Pause(const std::string& sound);

    static void fields(FieldTable<AudioManager>& t) {
        t.field("mixerGroup", &AudioManager::mixerGroup).field("sounds", &AudioManager::sounds);
    }

  protected:
    void onCreate() override;
};

}  // namespace pw
