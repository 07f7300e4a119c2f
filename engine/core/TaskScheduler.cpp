/*
 * Runs coroutine tasks from one wait to the next. Both start, which runs a new task at once, and
 * resumeDue, which resumes the waiting ones, go through step; there arm turns the wait left in the
 * promise into a frame and a clock deadline. An entry in tasks_ owns its coroutine frame, and a
 * null handle marks the entry for erasing.
 */
#include "engine/core/TaskScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace pw {

TaskScheduler::~TaskScheduler() {
    for (Entry& e : tasks_) e.handle.destroy();
}

void TaskScheduler::arm(Entry& entry, const Time& time) {
    const TaskWait& wait = entry.handle.promise().wait;
    // Holds even for a wait of zero seconds: a task that suspends in frame 10 resumes in frame 11
    // at the earliest.
    entry.readyFrame = time.frameCount() + 1;
    entry.real = wait.kind == TaskWait::Kind::RealTime;
    entry.until = 0.0;
    if (wait.kind == TaskWait::Kind::GameTime) entry.until = time.gameTime() + wait.seconds;
    if (wait.kind == TaskWait::Kind::RealTime) entry.until = time.realTime() + wait.seconds;
}

bool TaskScheduler::step(Entry& entry, const Time& time) {
    entry.handle.resume();
    auto& promise = entry.handle.promise();
    // An exception that leaves the coroutine still takes it to its final suspend, so the done()
    // branch below destroys the frame after logging.
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            logLine(std::string("task ended by an error: ") + e.what());
        } catch (...) {
            logLine("task ended by an error");
        }
    }
    if (entry.handle.done()) {
        entry.handle.destroy();
        return false;
    }
    arm(entry, time);
    return true;
}

void TaskScheduler::start(Task task, SlotId owner, const Time& time) {
    Entry entry{task.release(), owner};
    if (!entry.handle) return;
    entry.running = true;
    if (step(entry, time)) {
        entry.running = false;
        tasks_.push_back(entry);
    }
}

void TaskScheduler::stopOwnedBy(SlotId owner) {
    // A task stopping itself (its owner destroyed from inside it) is ended once it suspends.
    for (Entry& e : tasks_) {
        if (e.owner == owner && !e.running) {
            e.handle.destroy();
            e.handle = nullptr;
        } else if (e.owner == owner) {
            // The running coroutine can't be destroyed here; resumeDue sees the invalid owner once
            // step returns.
            e.owner = {};
        }
    }
    std::erase_if(tasks_, [](const Entry& e) { return !e.handle; });
}

void TaskScheduler::resumeDue(const Time& time) {
    std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
        Entry& e = tasks_[i];
        if (!e.handle) continue;
        if (time.frameCount() < e.readyFrame) continue;
        double now = e.real ? time.realTime() : time.gameTime();
        // The tolerance ends a wait on time when the summed clock falls short by a rounding error.
        if (now + 1e-9 < e.until) continue;
        e.running = true;
        // A task started inside step can make tasks_ reallocate, which would leave e dangling, so
        // step works on a copy.
        Entry copy = e;
        bool alive = step(copy, time);
        Entry& after = tasks_[i];
        after.running = false;
        if (!alive) {
            after.handle = nullptr;
        } else if (!after.owner.valid()) {
            after.handle.destroy();
            after.handle = nullptr;
        } else {
            after.readyFrame = copy.readyFrame;
            after.until = copy.until;
            after.real = copy.real;
        }
    }
    std::erase_if(tasks_, [](const Entry& e) { return !e.handle; });
}

}  // namespace pw
