/*
 * Passes a component's requests on to the runtime parts that serve them: enabling goes to
 * ComponentLife, while delayed calls and tasks are filed under the component's slot. By-name
 * handlers stay in the component, and the frame loop comes back through invokeCall with the method
 * name of a delayed call that is due. Whatever needs the runtime reaches it through object_, so
 * the component must be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentLife.h"
#include "engine/core/Runtime.h"

namespace pw {

Transform& Component::transform() const {
    return object_->transform();
}
Runtime& Component::runtime() const {
    return object_->runtime();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the call below, because ComponentLife::enable returns early while enabled_ is
    // false.
    enabled_ = enabled;
    if (enabled) {
        ComponentLife::enable(*this);
    } else {
        ComponentLife::disable(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

bool Component::hasCall(std::string_view method) const {
    return calls_.find(method) != calls_.end();
}

bool Component::invokeCall(std::string_view method, const CallArg& arg) {
    auto it = calls_.find(method);
    if (it == calls_.end() || destroyed_) return false;
    std::shared_ptr<const CallHandler> handler = it->second;
    (*handler)(arg);
    return true;
}

void Component::expose(const std::string& method, CallHandler handler) {
    calls_[method] = std::make_shared<const CallHandler>(std::move(handler));
}

void Component::onFrame() {
    // The flag outlasts the removal: updateTicks reads it, so disabling and enabling again does
    // not bring the component back.
    noFrameWork_ = true;
    runtime().frameTickList().remove(*this);
}

void Component::onPhysics() {
    noPhysicsWork_ = true;
    runtime().physicsTickList().remove(*this);
}

void Component::callLater(const std::string& method, double delaySeconds) {
    // An interval of 0 means once, since takeDue re-arms only intervals above 0.
    callRepeating(method, delaySeconds, 0.0);
}

void Component::callRepeating(const std::string& method, double delaySeconds, double interval) {
    if (!hasCall(method)) {
        logLine("delayed call to '" + method + "', which " + object_->name() +
                " does not expose, is ignored");
        return;
    }
    Runtime& rt = runtime();
    // The frame number holds back a call with no delay: made in frame 10, it runs in frame 11 at
    // the earliest.
    rt.delayedCalls().add(slot_, method, rt.time().gameTime() + delaySeconds, interval,
                          rt.time().frameCount());
}

void Component::cancelCallLater(const std::string& method) {
    runtime().delayedCalls().cancel(slot_, method);
}

void Component::cancelAllCallsLater() {
    runtime().delayedCalls().cancelAll(slot_);
}

bool Component::isCallPending(const std::string& method) const {
    return runtime().delayedCalls().pending(slot_, method);
}

void Component::startTask(Task task) {
    if (destroyed_) return;
    Runtime& rt = runtime();
    rt.tasks().start(std::move(task), slot_, rt.time());
}

void Component::stopTasks() {
    runtime().tasks().stopOwnedBy(slot_);
}

}  // namespace pw
