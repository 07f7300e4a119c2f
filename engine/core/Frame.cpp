// The frame loop. One frame runs these phases in this order, always:
//
//  1. Start of frame: the clocks advance (game time by the real duration times the time scale),
//     input queued since the last frame takes effect, the host activity is advanced, and host
//     messages queued since the last frame are delivered to their named objects, in order.
//  2. Physics steps: as many fixed steps as the game-time accumulator holds (none while the time
//     scale is 0). Each step runs the physics ticks of started components, then the simulation,
//     then delivers the trigger contacts it found. A frame counts at most a third of a second of
//     game time, so a huge time scale slows the game down rather than asking for ever more steps.
//  3. First runs: every active, enabled component that has not run yet gets its first run.
//  4. Frame ticks, over the components present when the phase began, in run order.
//  5. Delayed calls that are due in game time, in due order.
//  6. Tasks whose waits are over.
//  7. End of frame: objects and components destroyed during the frame go (their tasks and
//     delayed calls end with them), then a scene load requested during the frame happens.
//
// Components created during a phase get their creation step at once and take part in the
// phases from the next frame on (a first run comes before their first tick).

#include "engine/core/ComponentLife.h"
#include "engine/core/Runtime.h"

namespace pw {

void Runtime::runFrame(double realSeconds) {
    inFrame_ = true;
    beginFrame(realSeconds);
    physicsSteps();
    firstRuns();
    frameTicks();
    runDelayedCalls();
    tasks_.resumeDue(time_);
    endFrame();
    inFrame_ = false;
}

std::vector<SlotId> Runtime::tickList() const {
    std::vector<SlotId> out;
    out.reserve(order_.size());
    for (SlotId id : order_) {
        Component* c = componentSlots_.get(id);
        if (c && c->started_ && c->isActiveAndEnabled()) out.push_back(id);
    }
    return out;
}

void Runtime::beginFrame(double realSeconds) {
    time_.beginFrame(realSeconds);
    input_.beginFrame();
    if (HostActivity* host = host_.activity()) host->advance(time_.realDeltaTime(), host_);
    for (HostMessage& m : host_.takeMessages()) {
        SceneObject* target = find(m.object);
        if (!target) {
            log_.write("message " + m.method + " to missing object " + m.object + " dropped");
            continue;
        }
        CallArg arg;
        if (m.arg) arg = *m.arg;
        target->callByName(m.method, arg);
    }
}

void Runtime::physicsSteps() {
    int steps = time_.takePhysicsSteps();
    for (int i = 0; i < steps; ++i) {
        time_.inPhysics_ = true;
        for (SlotId id : tickList()) {
            Component* c = componentSlots_.get(id);
            if (c && c->isActiveAndEnabled()) c->onPhysics();
        }
        if (physics_) {
            physics_->simulate(time_.fixedDeltaTime());
            physics_->deliverContacts();
        }
        time_.inPhysics_ = false;
    }
}

void Runtime::firstRuns() {
    for (SlotId id : std::vector<SlotId>(order_)) {
        Component* c = componentSlots_.get(id);
        if (c && !c->started_ && c->created_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->onFirstRun();
        }
    }
}

void Runtime::frameTicks() {
    for (SlotId id : tickList()) {
        Component* c = componentSlots_.get(id);
        if (c && c->isActiveAndEnabled()) c->onFrame();
    }
}

void Runtime::runDelayedCalls() {
    for (auto& due : delayed_.takeDue(time_)) {
        if (Component* c = componentSlots_.get(due.owner)) c->invokeCall(due.method);
    }
}

void Runtime::flushDestroyed() {
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        auto components = std::move(doomedComponents_);
        doomedComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            ComponentLife::teardown(*c);
            auto& list = c->object_->components_;
            std::erase_if(list, [c](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(doomedObjects_);
        doomedObjects_.clear();
        for (auto& ref : objects) {
            SceneObject* o = ref.get();
            if (!o) continue;
            ComponentLife::teardown(*o);
            o->detach();
        }
    }
    std::erase_if(order_, [this](SlotId id) { return componentSlots_.get(id) == nullptr; });
}

void Runtime::endFrame() {
    flushDestroyed();
    if (pendingLoad_ >= 0) {
        int index = pendingLoad_;
        pendingLoad_ = -1;
        loadSceneNow(index);
    }
}

}  // namespace pw
