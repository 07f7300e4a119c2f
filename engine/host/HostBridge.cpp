/*
 * Passes calls straight to the attached activity, with a trace event for each, and holds messages
 * coming back until takeMessages collects them. Calls run on the caller's thread without a lock;
 * the mutex guards only the message queue. With no activity attached, a call does nothing and
 * leaves no event.
 */
#include "engine/host/HostBridge.h"

#include "engine/log/Trace.h"

namespace pw {
namespace {

TraceJson argsJson(const HostArgs& args) {
    TraceJson out = TraceJson::array();
    for (const HostValue& v : args) {
        std::visit([&out](const auto& x) { out.push_back(x); }, v);
    }
    return out;
}

}  // namespace

void HostBridge::attach(std::unique_ptr<HostActivity> activity, bool android) {
    activity_ = std::move(activity);
    android_ = android;
}

void HostBridge::call(const std::string& method, const HostArgs& args) {
    if (!activity_) return;
    if (trace_ && trace_->enabled()) {
        trace_->write("host", {{"method", method}, {"args", argsJson(args)}});
    }
    activity_->call(method, args);
}

std::string HostBridge::callString(const std::string& method, const HostArgs& args) {
    if (!activity_) return "";
    std::string ret = activity_->callString(method, args);
    // Traced after the call, unlike in call(), because the event carries the returned string.
    if (trace_ && trace_->enabled()) {
        trace_->write("host", {{"method", method}, {"args", argsJson(args)}, {"ret", ret}});
    }
    return ret;
}

void HostBridge::postMessage(HostMessage message) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(message));
    queued_.store(true, std::memory_order_release);
}

void HostBridge::takeMessages(std::vector<HostMessage>& into) {
    into.clear();
    // A message posted just after this check waits for the next take.
    if (!queued_.load(std::memory_order_acquire)) return;
    std::lock_guard lock(mutex_);
    // The queue gets the caller's emptied buffer, so its capacity is used again.
    into.swap(queue_);
    queued_.store(false, std::memory_order_relaxed);
}

}  // namespace pw
