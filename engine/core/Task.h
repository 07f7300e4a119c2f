#pragma once
#include <coroutine>
#include <exception>

#include "engine/core/BlockPool.h"

namespace pw {

// What a suspended task waits for before the scheduler resumes it.
struct TaskWait {
    enum class Kind { NextFrame, GameTime, RealTime };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
};

// A resumable task written as a C++20 coroutine. It is started through Component::startTask,
// belongs to that component and ends with it.
class Task {
  public:
    struct promise_type {
        TaskWait wait;
        std::exception_ptr error;

        // Task frames come from the block pool.
        static void* operator new(std::size_t size) { return BlockPool::take(size); }
        static void operator delete(void* frame, std::size_t size) { BlockPool::give(frame, size); }

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

  private:
    explicit Task(Handle h) : handle_(h) {}
    Handle handle_;
};

// Awaitables: co_await waitGame(s), waitReal(s), nextFrame().
struct TaskAwait {
    TaskWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};

// Waits s seconds of game time (frozen while the time scale is 0); resumes one frame later at
// the earliest.
inline TaskAwait waitGame(double seconds) {
    return {{TaskWait::Kind::GameTime, seconds}};
}
// Waits s seconds of real time.
inline TaskAwait waitReal(double seconds) {
    return {{TaskWait::Kind::RealTime, seconds}};
}
inline TaskAwait nextFrame() {
    return {{TaskWait::Kind::NextFrame, 0.0}};
}

}  // namespace pw
