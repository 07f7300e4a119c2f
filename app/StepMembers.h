#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/JsonInput.h"

namespace pw {

// Longest run of one frames step, and the largest axis value either way (a drag across the
// whole window in one frame gives 135).
inline constexpr long kMaxFrames = 10'000'000;
inline constexpr double kMaxAxis = 10'000.0;

// Reading the members of a script step. Each reader throws std::invalid_argument naming the
// member and what it must be.
[[noreturn]] void badStep(const std::string& what);
const Json& stepMember(const Json& step, const std::string& key);
std::string stepText(const Json& step, const std::string& key);
// A finite number within [min, max].
double stepNumber(const Json& step, const std::string& key, double min, double max);
// A whole number within [min, max].
long stepWholeNumber(const Json& step, const std::string& key, long min, long max);
// True or false; fallback when the member is absent.
bool stepFlag(const Json& step, const std::string& key, bool fallback);

}  // namespace pw
