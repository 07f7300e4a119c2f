#pragma once
#include <concepts>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <type_traits>

#include "engine/assets/JsonInput.h"

namespace pw {

// The numbers an authored member may take, min to max, both included. A type gives the range
// beside the member in its field table; a number outside it is a bad asset. Ranges lie far
// beyond anything a level needs, yet keep what the game computes from them (positions, speeds,
// shapes) finite.
struct FieldRange {
    double min;
    double max;

    bool holds(double v) const { return v >= min && v <= max; }
};

// Colour components and fill amounts: outside 0 to 1 is a bad asset, never clamped.
inline constexpr FieldRange kUnitRange{0.0, 1.0};
// Lengths and coordinates in scene units.
inline constexpr FieldRange kCoordinateRange{-1e6, 1e6};

template <class V>
requires std::is_arithmetic_v<V>
bool withinRange(V v, FieldRange range) {
    return range.holds(static_cast<double>(v));
}

template <glm::length_t N>
bool withinRange(const glm::vec<N, float, glm::defaultp>& v, FieldRange range) {
    for (glm::length_t i = 0; i < N; ++i) {
        if (!range.holds(v[i])) return false;
    }
    return true;
}

// A member type whose numbers a range can check.
template <class V>
concept RangeChecked = requires(const V& v, FieldRange range) {
    { withinRange(v, range) } -> std::same_as<bool>;
};

// The number type a member holds, for the wording of its range error; a member type that wraps
// a number names it here.
template <class V>
struct RangeNumber {
    using type = V;
};

// What a member outside its range should have held, for the error.
template <class V>
std::string rangeMessage(FieldRange range) {
    using N = typename RangeNumber<V>::type;
    const std::string span = numberText(range.min) + " to " + numberText(range.max);
    if constexpr (std::is_integral_v<N>) {
        return "expected a whole number from " + span;
    } else if constexpr (std::is_arithmetic_v<N>) {
        return "expected a number from " + span;
    } else {
        return "expected numbers from " + span;
    }
}

}  // namespace pw
