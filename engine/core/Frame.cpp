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
//     delayed calls end with them), then a scene load requested during the frame happens. A load
//     makes room in the engine's pooled and reserved storage for as many objects again as the
//     scenes hold, and so does the end of the frame after it, once the new scene's first runs
//     have made what they make: play within that room allocates nothing. Without a load, a
//     slice of a scene being prepared for its load is built (made, never started).
//
// Components created during a phase get their creation step at once and take part in the
// phases from the next frame on (a first run comes before their first tick). A component enabled
// during a phase joins that phase from its next run; one disabled or deactivated during a phase
// gets no further call in it. Each phase visits only the components with work in it.

#include <algorithm>

#include "engine/core/ComponentLife.h"
#include "engine/core/PreparedScene.h"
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

void Runtime::beginFrame(double realSeconds) {
    time_.beginFrame(realSeconds);
    input_.beginFrame();
    if (HostActivity* host = host_.activity()) host->advance(time_.realDeltaTime(), host_);
    host_.takeMessages(inbox_);
    for (HostMessage& m : inbox_) {
        SceneObject* target = find(m.object);
        if (!target) {
            log_.write("message " + m.method + " to missing object " + m.object + " dropped");
            continue;
        }
        CallArg arg;
        if (m.arg) arg = std::move(*m.arg);
        target->callByName(m.method, arg);
    }
    inbox_.clear();
}

void Runtime::physicsSteps() {
    int steps = time_.takePhysicsSteps();
    for (int i = 0; i < steps; ++i) {
        time_.inPhysics_ = true;
        physicsTicks_.walk(componentSlots_, [](Component& c) { c.onPhysics(); });
        if (physics_) {
            physics_->simulate(time_.fixedDeltaTime());
            physics_->deliverContacts();
        }
        time_.inPhysics_ = false;
    }
}

// The components queued before the phase began, in run order; ones queued during it wait for
// the next frame.
void Runtime::firstRuns() {
    const std::size_t count = firstRunQueue_.size();
    if (count == 0) return;
    std::sort(firstRunQueue_.begin(), firstRunQueue_.end());
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* c = componentSlots_.get(firstRunQueue_[i].id)) ComponentLife::firstRun(*c);
    }
    firstRunQueue_.erase(firstRunQueue_.begin(),
                         firstRunQueue_.begin() + static_cast<std::ptrdiff_t>(count));
}

void Runtime::frameTicks() {
    frameTicks_.walk(componentSlots_, [](Component& c) { c.onFrame(); });
}

void Runtime::runDelayedCalls() {
    delayed_.takeDue(time_, dueCalls_);
    for (const DelayedCalls::Due& due : dueCalls_) {
        if (Component* c = componentSlots_.get(due.owner)) c->invokeCall(due.method);
    }
}

void Runtime::flushDestroyed() {
    if (doomedObjects_.empty() && doomedComponents_.empty()) return;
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
    auto gone = [this](SlotId id) { return objectSlots_.get(id) == nullptr; };
    std::erase_if(moved_, gone);
    std::erase_if(reparented_, gone);
}

void Runtime::endFrame() {
    flushDestroyed();
    if (roomDue_) {
        roomDue_ = false;
        makeRoom();
    }
    if (pendingLoad_ >= 0) {
        int index = pendingLoad_;
        pendingLoad_ = -1;
        loadSceneNow(index);
    } else if (prepared_ && !prepared_->built) {
        prepareSlice(false);
    }
}

}  // namespace pw
