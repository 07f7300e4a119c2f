/*
 * Turns posted commands into voices and sums the voices into stereo blocks. render first drains
 * the queue through apply, then moves each playing voice on frame by frame with mixFrame. Only
 * render and what it calls touch voices_, and only keep and kept touch clips_, so the two threads
 * meet just at the queue and at the clips the commands point to.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace pw {
namespace {

constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 4.0f;

}  // namespace

const WavClip* Mixer::keep(const std::string& name, std::unique_ptr<WavClip> clip) {
    auto& slot = clips_[name];
    // The first clip under a name stays and a later one is discarded, since a voice may still
    // point at the first.
    if (!slot) slot = std::move(clip);
    return slot.get();
}

const WavClip* Mixer::kept(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

Mixer::Voice* Mixer::find(std::uint64_t id) {
    for (Voice& v : voices_) {
        if (v.active && v.id == id) return &v;
    }
    return nullptr;
}

void Mixer::apply(const MixCommand& c) {
    Voice* voice = find(c.voice);
    switch (c.op) {
        case MixCommand::Op::Play: {
            // A clip without frames must not become a voice, as a looping one would wrap by a
            // length of 0 in mixFrame.
            if (!c.clip || c.clip->frames() == 0) {
                if (voice) voice->active = false;
                return;
            }
            if (!voice) {
                auto free = std::find_if(voices_.begin(), voices_.end(),
                                         [](const Voice& v) { return !v.active; });
                // All voices busy: the new sound takes the place of the first one.
                voice = free != voices_.end() ? &*free : &voices_[0];
            }
            // The lower bound keeps step above 0, so a one-shot does reach its end. At pitch 1 a
            // 22050 Hz clip on a 44100 Hz device steps half a clip frame per output frame.
            float pitch = std::clamp(std::isfinite(c.pitch) ? c.pitch : 1.0f, kMinPitch, kMaxPitch);
            *voice = Voice{c.voice,
                           c.clip,
                           0.0,
                           pitch * c.clip->sampleRate / static_cast<double>(deviceRate_),
                           std::clamp(std::isfinite(c.volume) ? c.volume : 0.0f, 0.0f, 1.0f),
                           c.loop,
                           false,
                           true};
            return;
        }
        case MixCommand::Op::Pause:
            if (voice) voice->paused = true;
            return;
        case MixCommand::Op::Stop:
            if (voice) voice->active = false;
            return;
    }
}

bool Mixer::mixFrame(Voice& v, float& left, float& right) {
    const WavClip& clip = *v.clip;
    std::size_t frames = clip.frames();
    if (v.position >= static_cast<double>(frames)) {
        if (!v.loop) return false;
        // The remainder keeps the fraction past the end, so loops stay in time: 100.5 in a clip of
        // 100 frames goes on at 0.5.
        v.position = std::fmod(v.position, static_cast<double>(frames));
    }
    auto i = static_cast<std::size_t>(v.position);
    auto t = static_cast<float>(v.position - static_cast<double>(i));
    // The last frame blends into frame 0 in a loop and into itself in a one-shot, so no read
    // passes the end.
    std::size_t j = i + 1 < frames ? i + 1 : (v.loop ? 0 : i);
    int ch = clip.channels;
    float l = clip.samples[i * ch] + (clip.samples[j * ch] - clip.samples[i * ch]) * t;
    float r =
        ch == 2 ? clip.samples[i * 2 + 1] + (clip.samples[j * 2 + 1] - clip.samples[i * 2 + 1]) * t
                : l;
    left += l * v.volume;
    right += r * v.volume;
    v.position += v.step;
    return true;
}

void Mixer::render(float* out, int frames) {
    while (auto command = commands_.pop()) apply(*command);
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    for (Voice& v : voices_) {
        if (!v.active || v.paused) continue;
        for (int f = 0; f < frames; ++f) {
            if (!mixFrame(v, out[f * 2], out[f * 2 + 1])) {
                v.active = false;
                break;
            }
        }
    }
    // Voices are added without scaling, so 0.8 and 0.7 make 1.5, cut here to 1.
    for (int s = 0; s < frames * 2; ++s) out[s] = std::clamp(out[s], -1.0f, 1.0f);
}

}  // namespace pw
