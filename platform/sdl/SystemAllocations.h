#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define PW_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PW_LEAK_CHECKER 1
#endif
#endif

#ifdef PW_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

namespace pw {

// While one lives, what this thread allocates counts as the system libraries' state for the
// process's life (the GL driver's and the session bus's), not as leaks, in sanitizer builds.
struct SystemAllocations {
#ifdef PW_LEAK_CHECKER
    SystemAllocations() {
        __lsan_disable();
    }
    ~SystemAllocations() {
        __lsan_enable();
    }
#else
    // User-provided, so that a guard that does nothing still reads as used.
    SystemAllocations() {}
    ~SystemAllocations() {}
#endif
    SystemAllocations(const SystemAllocations&) = delete;
    SystemAllocations& operator=(const SystemAllocations&) = delete;
};

}  // namespace pw
