#pragma once
#include <functional>

namespace pw {

// One entry of the keyed schedule: real time gathered since it was added or last fired.
struct QVREventPool {
    float time = 0.0f;
    float intervalTime = 0.0f;
    bool isOnce = false;
    std::function<void()> action;
};

}  // namespace pw
