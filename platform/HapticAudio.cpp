/*
 * Hands each operation to the wrapped output first, then buzzes the window if it is a play whose
 * clip name is in a small table.
 */
#include "platform/HapticAudio.h"

#include <string>

#include "engine/media/AudioSource.h"
#include "platform/Window.h"

namespace pw {

int HapticAudio::buzzFor(const std::string& clip) {
    struct Cue {
        const char* clip;
        int milliseconds;
    };
    static constexpr Cue kCues[] = {{"collect", 15}, {"brick", 10}, {"jump", 60}, {"dead", 150}};
    for (const Cue& cue : kCues) {
        // The whole name must match, case included.
        if (clip == cue.clip) return cue.milliseconds;
    }
    return 0;
}

void HapticAudio::apply(Op op, const AudioSource& source) {
    inner_->apply(op, source);
    if (op != Op::Play || source.clip.empty()) return;
    if (int ms = buzzFor(source.clip.name)) window_.vibrate(ms);
}

}  // namespace pw
