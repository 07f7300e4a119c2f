#pragma once
#include <string>
#include <utility>

#include "engine/assets/FieldCodec.h"

namespace pw {

// The store or ad network a build is made for. NONE switches adverts off.
enum class Channel {
    NONE = 0,
    OPPO = 1,
    VIVO = 2,
    XIAOMI = 3,
    HUAWEI = 4,
    TOPON = 5,
    P_233 = 6,
    P_4399 = 7
};

template <>
struct EnumNames<Channel> {
    static constexpr std::pair<Channel, const char*> values[] = {
        {Channel::NONE, "NONE"},     {Channel::OPPO, "OPPO"},     {Channel::VIVO, "VIVO"},
        {Channel::XIAOMI, "XIAOMI"}, {Channel::HUAWEI, "HUAWEI"}, {Channel::TOPON, "TOPON"},
        {Channel::P_233, "P_233"},   {Channel::P_4399, "P_4399"}};
};

// The channel's text form, its enumerator name ("OPPO", "P_4399").
inline std::string channelName(Channel c) {
    for (auto& [value, name] : EnumNames<Channel>::values) {
        if (value == c) return name;
    }
    return "NONE";
}

}  // namespace pw
