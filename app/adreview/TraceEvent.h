#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/assets/JsonInput.h"

namespace pw {

// A trace event that cannot be read as its kind says: names the member and what is wrong.
class TraceFault : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Checked reads of an event's members; a member of the wrong type throws TraceFault naming it.
namespace member {

std::string text(const Json& e, const char* name);
// Absent, or null: nothing.
std::optional<std::string> optionalText(const Json& e, const char* name);
std::optional<int> optionalInt(const Json& e, const char* name);
std::optional<double> optionalNumber(const Json& e, const char* name);
// Absent: false.
bool flag(const Json& e, const char* name);
std::uint64_t frame(const Json& e);

}  // namespace member

}  // namespace pw
