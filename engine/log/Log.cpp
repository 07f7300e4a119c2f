/*
 * Hands each line to the sink first and then to the trace, skipping whichever is not set or not
 * enabled; logLine reaches this through the current runtime.
 */
#include "engine/log/Log.h"

#include "engine/core/Runtime.h"
#include "engine/log/Trace.h"
#include "engine/log/TraceEvent.h"

namespace pw {

void Log::write(const std::string& line) {
    if (sink_) sink_(line);
    if (trace_ && trace_->enabled()) TraceEvent(*trace_, "log")("text", line);
}

bool Log::enabled() const {
    return sink_ || (trace_ && trace_->enabled());
}

void logLine(const std::string& line) {
    if (Runtime* rt = Runtime::current()) rt->log().write(line);
}

}  // namespace pw
