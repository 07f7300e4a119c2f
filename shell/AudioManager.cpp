/*
 * Gives each catalogue sound its own AudioSource at creation, then plays or pauses that source by
 * the sound's name. Play and Pause share one linear lookup, which logs an unknown name. A sound
 * whose source is unset is skipped without a log line.
 */
#include "shell/AudioManager.h"

#include "engine/core/Runtime.h"

namespace pw {
namespace {

// The first entry of that name; a warning when there is none.
Sound* lookup(std::vector<Sound>& sounds, const std::string& name) {
    for (Sound& s : sounds) {
        if (s.name == name) return &s;
    }
    logLine("Sound: " + name + " not found!");
    return nullptr;
}

}  // namespace

LiveInstance<AudioManager> AudioManager::instance;

void AudioManager::onCreate() {
    Runtime& rt = runtime();
    if (instance && instance.get() != this) {
        // Returning here leaves the duplicate's sounds without sources and keeps `instance` on the
        // first manager.
        rt.destroy(&object());
        return;
    }
    instance.set(this);
    rt.keepAcrossLoads(object());
    for (Sound& s : sounds) {
        auto& source = object().addComponent<AudioSource>();
        source.clip = s.clip;
        source.loop = s.loop;
        source.mixerGroup = mixerGroup;
        s.source = &source;
    }
}

void AudioManager::Play(const std::string& sound) {
    Sound* s = lookup(sounds, sound);
    AudioSource* source = s ? s->source.get() : nullptr;
    if (!source) return;
    Random& random = runtime().random();
    // Volume and pitch get separate draws on each play: volume 0.75 with variance 0.1 lands
    // between 0.7125 and 0.7875.
    float u = random.range(-0.5f, 0.5f);
    float w = random.range(-0.5f, 0.5f);
    source->volume = s->volume * (1.0f + u * s->volumeVariance);
    source->pitch = s->pitch * (1.0f + w * s->pitchVariance);
    source->play();
}

void AudioManager::Pause(const std::string& sound) {
    Sound* s = lookup(sounds, sound);
    if (AudioSource* source = s ? s->source.get() : nullptr) source->pause();
}

}  // namespace pw
