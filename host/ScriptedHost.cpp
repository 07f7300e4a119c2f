/*
 * Records each call with its arguments, in order, and answers string calls from scripted values or
 * fixed patterns.
 */
#include "host/ScriptedHost.h"

namespace pw {

void ScriptedHost::call(const std::string& method, const HostArgs& args) {
    calls_.push_back({method, args});
}

std::string ScriptedHost::callString(const std::string& method, const HostArgs& args) {
    calls_.push_back({method, args});
    if (method != "getWaterFallSetting") return "";
    // A missing selector becomes -1, which matches neither branch and gives an empty string.
    int selector = intArgument(args, 0).value_or(-1);
    int kind = intArgument(args, 1).value_or(-1);
    auto it = waterfall_.find(kind);
    // Without a scripted entry, kind 3 gives "wf-adid-3".
    if (selector == 0)
        return it != waterfall_.end() ? it->second.first : "wf-adid-" + std::to_string(kind);
    if (selector == 1)
        return it != waterfall_.end() ? it->second.second : "wf-openid-" + std::to_string(kind);
    return "";
}

}  // namespace pw
