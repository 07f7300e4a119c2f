#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pw {

// A boxed argument of a host call.
using HostValue = std::variant<std::string, int>;
using HostArgs = std::vector<HostValue>;

// The integer argument at index, or nothing when it is missing or a string.
inline std::optional<int> intArgument(const HostArgs& args, std::size_t index) {
    if (index >= args.size()) return std::nullopt;
    const int* v = std::get_if<int>(&args[index]);
    return v ? std::optional<int>(*v) : std::nullopt;
}

class HostBridge;

// The host activity on the platform side: it receives calls by method name and may answer later
// with messages to named scene objects through the bridge.
class HostActivity {
  public:
    virtual ~HostActivity() = default;
    virtual void call(const std::string& method, const HostArgs& args) = 0;
    virtual std::string callString(const std::string& method, const HostArgs& args) = 0;
    // Called once a frame on the main thread with the real frame duration, for hosts that answer
    // after a delay.
    virtual void advance(double /*realSeconds*/, HostBridge& /*bridge*/) {}
};

}  // namespace pw
