#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "engine/core/Signal.h"

namespace pw {

using TraceJson = nlohmann::ordered_json;

// The trace: one JSON object a line, flushed as written. Every event carries the frame it
// happened in ("f") and its kind ("ev") ahead of its own members.
class Trace {
  public:
    void setOutput(std::ostream* out) { out_ = out; }
    void setFrameSource(std::function<std::uint64_t()> frame) { frame_ = std::move(frame); }

    // True when an event written now would be read: there is an output or a listener. Callers
    // ask before building an event's members.
    bool enabled() const { return out_ != nullptr || !written.empty(); }
    // Writes the event when enabled; does nothing otherwise.
    void write(const std::string& ev, const TraceJson& members = TraceJson::object());

    // Raised for every event written, with the whole event.
    Signal<const TraceJson&> written;

  private:
    friend class TraceEvent;
    std::uint64_t frameNow() const { return frame_ ? frame_() : 0; }
    void writeLine(const std::string& line);

    std::ostream* out_ = nullptr;
    std::function<std::uint64_t()> frame_;
    std::string line_;  // a TraceEvent's line, kept for its storage
};

}  // namespace pw
