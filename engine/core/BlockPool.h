#pragma once
#include <cstddef>

namespace pw {

// Process-wide storage for the engine's small objects that come and go while a game runs (scene
// objects, components, their lists, task frames): blocks in size classes of 16 bytes, each class
// a free list refilled a chunk at a time. A block given back returns to its class and is never
// handed to the system again, so a game in a steady state makes no heap allocations. Blocks
// larger than kLargest come from the heap. Single-threaded, as the engine is.
class BlockPool {
  public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 1024;

    static void* take(std::size_t size);
    static void give(void* block, std::size_t size) noexcept;
    // Gives every class as many free blocks as it has blocks in use, and a few at the least.
    static void reserveAsMuchAgain();
};

// A standard allocator on the pool, for the lists of pooled objects.
template <class T>
struct PoolAllocator {
    using value_type = T;
    static_assert(alignof(T) <= BlockPool::kGrain);

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}

    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

}  // namespace pw
