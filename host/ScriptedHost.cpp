#include "host/ScriptedHost.h"

namespace pw {
namespace {

int intArg(const HostArgs& args, std::size_t i) {
    if (i >= args.size()) return -1;
    const int* v = std::get_if<int>(&args[i]);
    return v ? *v : -1;
}

}  // namespace

void ScriptedHost::call(const std::string& method, const HostArgs& args) {
    calls_.push_back({method, args});
}

std::string ScriptedHost::callString(const std::string& method, const HostArgs& args) {
    calls_.push_back({method, args});
    if (method != "getWaterFallSetting") return "";
    int selector = intArg(args, 0);
    int kind = intArg(args, 1);
    auto it = waterfall_.find(kind);
    if (selector == 0)
        return it != waterfall_.end() ? it->second.first : "wf-adid-" + std::to_string(kind);
    if (selector == 1)
        return it != waterfall_.end() ? it->second.second : "wf-openid-" + std::to_string(kind);
    return "";
}

}  // namespace pw
