#pragma once
#include <string>
#include <variant>

namespace pw {

// The optional argument of a by-name call: none, a string or an integer.
using CallArg = std::variant<std::monostate, std::string, int>;

}  // namespace pw
