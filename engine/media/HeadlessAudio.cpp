/*
 * Turns each audio operation into one trace event and plays nothing; the source is only read.
 */
#include "engine/media/HeadlessAudio.h"

#include <cmath>

#include "engine/log/Trace.h"
#include "engine/log/TraceEvent.h"
#include "engine/media/AudioSource.h"

namespace pw {
namespace {

const char* opName(AudioOutput::Op op) {
    switch (op) {
        case AudioOutput::Op::Play:
            return "play";
        case AudioOutput::Op::Pause:
            return "pause";
        case AudioOutput::Op::Stop:
            return "stop";
    }
    return "play";
}

// Six decimals, so that the trace does not show float noise.
double tidy(float v) {
    // A volume of 0.7f widens to about 0.69999999 as a double; rounding brings it back to 0.7.
    return std::round(static_cast<double>(v) * 1e6) / 1e6;
}

}  // namespace

void HeadlessAudio::apply(Op op, const AudioSource& source) {
    if (!trace_.enabled()) return;
    // Being a named variable, the event is written when the function returns, after the members
    // below are added. The clip's name is only viewed, which works because the source outlives the
    // event.
    TraceEvent event(trace_, "audio");
    event("op", opName(op));
    if (source.clip.empty()) {
        event.null("clip");
    } else {
        event("clip", source.clip.name);
    }
    event("volume", tidy(source.volume))("pitch", tidy(source.pitch));
}

}  // namespace pw
