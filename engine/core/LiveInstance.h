#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace pw {

// A process-wide registration of one live component, such as a game class's static `Instance`.
// It reads as absent once the component is destroyed or its scene unloaded, and in any runtime
// other than the one it was set in.
template <class T>
class LiveInstance {
  public:
    T* get() const {
        Runtime* rt = Runtime::current();
        return rt && rt->id() == runtime_ ? ref_.get() : nullptr;
    }
    void set(T* component) {
        Runtime* rt = Runtime::current();
        runtime_ = component && rt ? rt->id() : 0;
        ref_ = component;
    }
    void reset() { set(nullptr); }

    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    Ref<T> ref_;
    std::uint64_t runtime_ = 0;
};

}  // namespace pw
