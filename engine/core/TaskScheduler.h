#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/SlotTable.h"
#include "engine/core/Task.h"

namespace pw {

class Time;

// Suspended tasks with the component that owns each; resumed in the task phase of a frame.
class TaskScheduler {
  public:
    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    void start(Task task, SlotId owner, const Time& time);
    void stopOwnedBy(SlotId owner);
    // Resumes every task whose wait is over; tasks started meanwhile wait for the next frame.
    void resumeDue(const Time& time);
    std::size_t size() const { return tasks_.size(); }
    void reserve(std::size_t tasks) { tasks_.reserve(tasks); }

  private:
    struct Entry {
        Task::Handle handle;
        SlotId owner;
        std::uint64_t readyFrame = 0;
        double until = 0.0;
        bool real = false;
        bool running = false;
    };

    // Runs a task to its next wait; false when it has finished (and is destroyed).
    bool step(Entry& entry, const Time& time);
    void arm(Entry& entry, const Time& time);

    std::vector<Entry> tasks_;
};

}  // namespace pw
