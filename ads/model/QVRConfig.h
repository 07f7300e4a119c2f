/*
 * Holds the version text as a compile-time constant, without allocating a string.
 */
#pragma once
#include <string_view>

namespace pw {

struct QVRConfig {
    static constexpr std::string_view Version = "Version-3.1.2";
};

}  // namespace pw
