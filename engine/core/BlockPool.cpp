#include "engine/core/BlockPool.h"

#include <algorithm>
#include <new>
#include <vector>

#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace pw {
namespace {

constexpr std::size_t kClasses = BlockPool::kLargest / BlockPool::kGrain;
constexpr std::size_t kChunkBytes = 16 * 1024;
// Free space that every class keeps in reserve, used so far or not, and the fewest blocks.
constexpr std::size_t kSpareBytes = 4 * 1024;
constexpr std::size_t kFewest = 8;

// One size class: its free blocks (poisoned for the address sanitizer while free) and how many
// it has made in all.
struct SizeClass {
    std::vector<void*> free;
    std::size_t made = 0;
};

struct Pool {
    SizeClass classes[kClasses];
    std::vector<void*> chunks;
};

// Never destroyed: blocks may be given back while statics are torn down.
Pool& pool() {
    static Pool* p = new Pool();
    return *p;
}

std::size_t classOf(std::size_t size) {
    return (std::max<std::size_t>(size, 1) + BlockPool::kGrain - 1) / BlockPool::kGrain - 1;
}

// `count` blocks more, or a chunk's worth when 0.
void refill(std::size_t index, std::size_t count) {
    Pool& p = pool();
    SizeClass& c = p.classes[index];
    const std::size_t block = (index + 1) * BlockPool::kGrain;
    if (count == 0) count = std::max<std::size_t>(kChunkBytes / block, 1);
    auto* chunk = static_cast<char*>(::operator new(count* block));
    p.chunks.push_back(chunk);
    c.made += count;
    // Room for every block the class has made, so that giving one back never allocates.
    c.free.reserve(c.made);
    for (std::size_t i = count; i-- > 0;) c.free.push_back(chunk + i * block);
    ASAN_POISON_MEMORY_REGION(chunk, count * block);
}

}  // namespace

void* BlockPool::take(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    const std::size_t index = classOf(size);
    SizeClass& c = pool().classes[index];
    if (c.free.empty()) refill(index, 0);
    void* block = c.free.back();
    c.free.pop_back();
    ASAN_UNPOISON_MEMORY_REGION(block, (index + 1) * kGrain);
    return block;
}

void BlockPool::give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargest) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = classOf(size);
    ASAN_POISON_MEMORY_REGION(block, (index + 1) * kGrain);
    pool().classes[index].free.push_back(block);
}

void BlockPool::reserveAsMuchAgain() {
    for (std::size_t i = 0; i < kClasses; ++i) {
        SizeClass& c = pool().classes[i];
        const std::size_t block = (i + 1) * kGrain;
        const std::size_t spare = std::max(kSpareBytes / block, kFewest);
        const std::size_t want = std::max(c.made - c.free.size(), spare);
        if (c.free.size() < want) refill(i, want - c.free.size());
    }
}

}  // namespace pw
