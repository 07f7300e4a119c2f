/*
 * Translates the game's audio operations into mixer commands and loads clips when they are first
 * played. apply traces the operation, finds the clip and posts the command under the source's
 * component key. playing_ keeps the slot of each source played and not yet stopped, and update
 * uses it to stop those whose component is gone. Both post to a queue that takes one producer, so
 * they belong on one thread.
 */
#include "platform/audio/MixerOutput.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/media/AudioSource.h"
#include "platform/ComponentKey.h"
#include "platform/Files.h"

namespace pw {
namespace {

MixCommand::Op mixOp(AudioOutput::Op op) {
    switch (op) {
        case AudioOutput::Op::Play:
            return MixCommand::Op::Play;
        case AudioOutput::Op::Pause:
            return MixCommand::Op::Pause;
        case AudioOutput::Op::Stop:
            return MixCommand::Op::Stop;
    }
    return MixCommand::Op::Stop;
}

}  // namespace

const WavClip* MixerOutput::clip(const std::string& name) {
    if (const WavClip* kept = mixer_->kept(name)) return kept;
    // A failed name is remembered, so a sound played often costs one read attempt and one log
    // line.
    if (missing_.count(name)) return nullptr;
    std::string relative = "sounds/" + name + ".wav";
    std::string error = "no such file";
    std::optional<WavClip> read;
    if (auto file = resources_.find(relative)) {
        if (auto bytes = readFileBytes(*file)) {
            read = readWav(*bytes, error);
        } else {
            error = "cannot be read";
        }
    }
    if (!read) {
        missing_.insert(name);
        log_.write("sound " + relative + ": " + error + "; it stays silent");
        return nullptr;
    }
    return mixer_->keep(name, std::make_unique<WavClip>(std::move(*read)));
}

void MixerOutput::apply(Op op, const AudioSource& source) {
    trace_.apply(op, source);
    MixCommand command{mixOp(op), componentKey(source)};
    if (op == Op::Play) {
        // A null clip is still posted: the mixer then silences whatever this source was playing.
        command.clip = source.clip.empty() ? nullptr : clip(source.clip.name);
        command.volume = source.volume;
        command.pitch = source.pitch;
        command.loop = source.loop;
        playing_[command.voice] = slotOf(source);
    } else if (op == Op::Stop) {
        playing_.erase(command.voice);
    }
    mixer_->post(command);
}

void MixerOutput::update() {
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (lookupComponent(it->second)) {
            ++it;
            continue;
        }
        // If the voice has already run out, the mixer finds no active one and the Stop does
        // nothing.
        mixer_->post({MixCommand::Op::Stop, it->first});
        it = playing_.erase(it);
    }
}

}  // namespace pw
