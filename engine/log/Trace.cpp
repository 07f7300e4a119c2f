/*
 * Builds an event as an ordered JSON object, so that "f" and "ev" stay in front, then prints it
 * before raising it to listeners.
 */
#include "engine/log/Trace.h"

namespace pw {

void Trace::write(const std::string& ev, const TraceJson& members) {
    if (!enabled()) return;
    TraceJson event = TraceJson::object();
    event["f"] = frameNow();
    event["ev"] = ev;
    for (auto it = members.begin(); it != members.end(); ++it) event[it.key()] = it.value();
    // Invalid UTF-8 is replaced here; the default handler would throw.
    if (out_) writeLine(event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    written.raise(event);
}

void Trace::writeLine(const std::string& line) {
    if (!out_) return;
    *out_ << line << '\n';
    out_->flush();
}

}  // namespace pw
