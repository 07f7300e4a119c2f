#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/HostActivity.h"

namespace pw {

class Trace;

// A message from the host to a named scene object, as the platform delivers it.
struct HostMessage {
    std::string object;
    std::string method;
    std::optional<std::string> arg;
};

// The engine's side of the bridge to the host activity: calls go out through it (each recorded
// in the trace), messages come back queued and are delivered on the main thread.
class HostBridge {
  public:
    void attach(std::unique_ptr<HostActivity> activity, bool android);
    void setTrace(Trace* trace) { trace_ = trace; }

    bool isAndroid() const { return android_; }
    // The host activity, or null when none is attached.
    HostActivity* activity() const { return activity_.get(); }

    void call(const std::string& method, const HostArgs& args);
    // Returns "" when no host activity is attached.
    std::string callString(const std::string& method, const HostArgs& args);

    // May be called from any thread.
    void postMessage(HostMessage message);
    // Takes the queued messages in place of `into`'s contents, keeping both buffers.
    void takeMessages(std::vector<HostMessage>& into);

  private:
    std::unique_ptr<HostActivity> activity_;
    bool android_ = false;
    Trace* trace_ = nullptr;
    std::mutex mutex_;
    std::vector<HostMessage> queue_;
    // Set with the first message queued since the last take, so that a frame without messages
    // takes no lock.
    std::atomic<bool> queued_{false};
};

}  // namespace pw
