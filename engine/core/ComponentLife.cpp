/*
 * Moves components through creation, enabling, first run, disabling and teardown, using flags on
 * each component so that a moment is not repeated. Each step sets its flag before it calls the
 * hook, so a hook that leads back here finds the step already taken. Enabled components wait in
 * the first-run queue until they have started, and from then on belong to the tick lists. The
 * subtree walks share two vectors held by the runtime.
 */
#include "engine/core/ComponentLife.h"

#include "engine/core/Runtime.h"

namespace pw {

void ComponentLife::awaken(Component& c) {
    if (c.created_ || c.destroyed_) return;
    c.created_ = true;
    c.onCreate();
}

void ComponentLife::enable(Component& c) {
    if (!c.created_ || c.destroyed_ || !c.enabled_ || c.enableCalled_) return;
    if (!c.object().activeInHierarchy()) return;
    c.enableCalled_ = true;
    if (c.started_) {
        updateTicks(c);
    } else {
        // Not started yet, so it joins no tick list here; firstRun calls updateTicks once started_
        // is set.
        c.runtime().queueFirstRun(c);
    }
    c.onEnable();
}

void ComponentLife::disable(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    if (c.started_) {
        updateTicks(c);
    } else {
        c.runtime().dequeueFirstRun(c);
    }
    c.onDisable();
}

void ComponentLife::firstRun(Component& c) {
    // A component disabled by an earlier first run in the same phase has enableCalled_ false and
    // is passed over. Its started_ stays false, so enabling it again queues it anew.
    if (c.started_ || !c.enableCalled_) return;
    c.started_ = true;
    updateTicks(c);
    c.onFirstRun();
}

void ComponentLife::updateTicks(Component& c) {
    Runtime& rt = c.runtime();
    const bool live = c.started_ && c.enableCalled_;
    if (live && !c.noFrameWork_) {
        rt.frameTickList().add(c);
    } else {
        rt.frameTickList().remove(c);
    }
    if (live && !c.noPhysicsWork_) {
        rt.physicsTickList().add(c);
    } else {
        rt.physicsTickList().remove(c);
    }
}

// The walks below visit handles to what was there when each step began, taken in storage the
// runtime keeps, so that a walk allocates nothing once that storage has grown: a creation step
// may add components or children, and a step may take others away.
void ComponentLife::activate(SceneObject& root) {
    if (!root.activeInHierarchy()) return;
    Runtime& rt = root.runtime();
    auto& comps = rt.lifeComponents_;
    // Nested walks use the vector as a stack: if an outer walk holds 3 entries, this one works
    // from index 3 and cuts back to 3 when done, leaving the outer entries in place.
    const std::size_t first = comps.size();
    for (auto& c : root.components_) comps.emplace_back(c.get());
    const std::size_t end = comps.size();
    // Walked by index, because a hook may start a nested walk that grows the vector and moves its
    // storage.
    for (std::size_t i = first; i < end; ++i) {
        if (Component* c = comps[i].get()) {
            awaken(*c);
            enable(*c);
        }
    }
    comps.resize(first);
    auto& kids = rt.lifeObjects_;
    const std::size_t from = kids.size();
    for (auto& child : root.children_) kids.emplace_back(child.get());
    const std::size_t to = kids.size();
    for (std::size_t i = from; i < to; ++i) {
        if (SceneObject* child = kids[i].get(); child && child->active_) activate(*child);
    }
    kids.resize(from);
}

void ComponentLife::deactivate(SceneObject& root) {
    Runtime& rt = root.runtime();
    auto& comps = rt.lifeComponents_;
    const std::size_t first = comps.size();
    for (auto& c : root.components_) comps.emplace_back(c.get());
    const std::size_t end = comps.size();
    for (std::size_t i = first; i < end; ++i) {
        // No check for activity is needed on the way down: disable returns at once for a component
        // whose enable never ran.
        if (Component* c = comps[i].get()) disable(*c);
    }
    comps.resize(first);
    auto& kids = rt.lifeObjects_;
    const std::size_t from = kids.size();
    for (auto& child : root.children_) kids.emplace_back(child.get());
    const std::size_t to = kids.size();
    for (std::size_t i = from; i < to; ++i) {
        if (SceneObject* child = kids[i].get()) deactivate(*child);
    }
    kids.resize(from);
}

void ComponentLife::teardown(Component& c) {
    if (c.destroyed_) return;
    disable(c);
    // Set after disable, so onDisable still sees a component that is not destroyed, and before
    // onDestroy, during which invokeCall and startTask already refuse.
    c.destroyed_ = true;
    if (c.created_) c.onDestroy();
    Runtime& rt = c.runtime();
    // Follows onDestroy so that delayed calls made there are cancelled too. The slot goes last, as
    // both clean-ups find their entries by it.
    rt.tasks().stopOwnedBy(c.slot_);
    rt.delayedCalls().cancelAll(c.slot_);
    rt.componentSlots().remove(c.slot_);
}

void ComponentLife::teardown(SceneObject& root) {
    // The size is read on each pass, so a component that a hook appends meanwhile is torn down as
    // well.
    for (std::size_t i = 0; i < root.components_.size(); ++i) teardown(*root.components_[i]);
    for (std::size_t i = 0; i < root.children_.size(); ++i) teardown(*root.children_[i]);
    root.runtime().objectSlots().remove(root.slot_);
}

}  // namespace pw
