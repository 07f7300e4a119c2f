#include "engine/log/Trace.h"

namespace pw {

void Trace::write(const std::string& ev, const TraceJson& members) {
    if (!enabled()) return;
    TraceJson event = TraceJson::object();
    event["f"] = frame_ ? frame_() : 0;
    event["ev"] = ev;
    for (auto it = members.begin(); it != members.end(); ++it) event[it.key()] = it.value();
    if (out_) {
        *out_ << event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        out_->flush();
    }
    written.raise(event);
}

}  // namespace pw
