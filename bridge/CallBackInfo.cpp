#include "bridge/CallBackInfo.h"

#include "engine/assets/JsonInput.h"

namespace pw {
namespace {

// A member's text: a string as it is, a whole number as its decimal text where numbers are
// taken; any other value leaves the member unset.
std::optional<std::string> memberText(const Json& j, const char* name, bool takesNumbers) {
    auto it = j.find(name);
    if (it == j.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (takesNumbers && it->is_number_unsigned()) return std::to_string(it->get<std::uint64_t>());
    if (takesNumbers && it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
    return std::nullopt;
}

}  // namespace

std::optional<CallBackInfo> CallBackInfo::parse(std::string_view text, std::string& error) {
    std::optional<Json> j = parseJson(text, error);
    if (!j || !j->is_object()) {
        error = "the text is not a JSON object";
        return std::nullopt;
    }
    CallBackInfo info;
    info.type = memberText(*j, "type", true);
    info.param = memberText(*j, "param", true);
    info.msg = memberText(*j, "msg", false);
    return info;
}

}  // namespace pw
