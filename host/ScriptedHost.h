#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/HostActivity.h"

namespace pw {

// The host activity of scenario scripts: it takes every call (the bridge records each in the
// trace) and sends nothing by itself; the script sends the host's messages. It answers
// "getWaterFallSetting" (selector 0: ad id, 1: open id; then the kind) from its table.
class ScriptedHost : public HostActivity {
  public:
    // Per kind: {ad id, open id}.
    using Waterfall = std::map<int, std::pair<std::string, std::string>>;

    explicit ScriptedHost(Waterfall waterfall = {}) : waterfall_(std::move(waterfall)) {}

    void call(const std::string& method, const HostArgs& args) override;
    std::string callString(const std::string& method, const HostArgs& args) override;

    struct Call {
        std::string method;
        HostArgs args;
    };
    const std::vector<Call>& calls() const { return calls_; }

  private:
    Waterfall waterfall_;
    std::vector<Call> calls_;
};

}  // namespace pw
