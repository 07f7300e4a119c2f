#include "bridge/CallBackInfo.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace pw {

std::optional<CallBackInfo> CallBackInfo::parse(std::string_view text, std::string& error) {
    // A raw NUL is never valid JSON, but the reader would take it for the end of the text.
    const nlohmann::json j = text.find('\0') == std::string_view::npos
                                 ? nlohmann::json::parse(text.begin(), text.end(), nullptr, false)
                                 : nullptr;
    if (!j.is_object()) {
        error = "the text is not a JSON object";
        return std::nullopt;
    }
    CallBackInfo info;
    for (auto [member, field] :
         {std::pair{"type", &CallBackInfo::type}, std::pair{"param", &CallBackInfo::param},
          std::pair{"msg", &CallBackInfo::msg}}) {
        auto it = j.find(member);
        if (it == j.end()) continue;
        if (!it->is_string()) {
            error = std::string("member \"") + member + "\" is not a string";
            return std::nullopt;
        }
        info.*field = it->get<std::string>();
    }
    return info;
}

}  // namespace pw
