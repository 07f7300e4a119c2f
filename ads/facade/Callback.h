#pragma once
#include <functional>

namespace pw {

// A parameterless callback that may be absent (empty).
using Callback = std::function<void()>;

}  // namespace pw
