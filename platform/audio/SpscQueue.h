#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

namespace pw {

// A fixed ring that one thread pushes to and one other thread pops from, without locks: neither
// side ever waits for the other.
template <class T, std::size_t N>
class SpscQueue {
  public:
    // False (the item dropped) when the ring is full.
    bool push(const T& item) {
        std::size_t tail = tail_.load(std::memory_order_relaxed);
        std::size_t next = (tail + 1) % N;
        if (next == head_.load(std::memory_order_acquire)) return false;
        items_[tail] = item;
        tail_.store(next, std::memory_order_release);
        return true;
    }

    std::optional<T> pop() {
        std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return std::nullopt;
        T item = items_[head];
        head_.store((head + 1) % N, std::memory_order_release);
        return item;
    }

  private:
    std::array<T, N> items_{};
    std::atomic<std::size_t> head_{0};
    std::atomic<std::size_t> tail_{0};
};

}  // namespace pw
