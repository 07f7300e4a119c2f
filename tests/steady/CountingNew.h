#pragma once
#include <cstddef>

namespace pw::test {

// Heap allocations made through operator new since the program started (this test program
// replaces the global operator new to count them).
std::size_t heapAllocations();

}  // namespace pw::test
