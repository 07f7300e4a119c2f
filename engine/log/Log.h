#pragma once
#include <functional>
#include <string>

namespace pw {

class Trace;

// The program's one log sink. Every line also goes to the trace as a "log" event.
class Log {
  public:
    using Sink = std::function<void(const std::string&)>;

    void setSink(Sink sink) { sink_ = std::move(sink); }
    void setTrace(Trace* trace) { trace_ = trace; }
    void write(const std::string& line);
    // True when a line written now would be read by the sink or the trace.
    bool enabled() const;

  private:
    Sink sink_;
    Trace* trace_ = nullptr;
};

// Writes to the current runtime's log; dropped when no runtime runs.
void logLine(const std::string& line);

}  // namespace pw
