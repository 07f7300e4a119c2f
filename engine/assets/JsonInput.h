#pragma once
#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pw {

using Json = nlohmann::json;

// How every outside input is read (scripts, assets, scenes, host messages, launch options):
// nesting is limited while parsing, because copying, comparing and writing a value recurse once
// per level; error texts quote a bad value through quote() or excerpt(), never whole; numbers
// are range-checked before they are narrowed or converted.
inline constexpr int kMaxJsonDepth = 64;

// The value of text, or nothing with error saying what is wrong: not valid JSON (with the byte
// and the reason), nested deeper than kMaxJsonDepth arrays and objects, or holding a NUL byte.
std::optional<Json> parseJson(std::string_view text, std::string& error);

// A name for error messages, in single quotes: control characters, backslashes and quotes
// escaped, cut after kQuotedMax bytes (marked by "...").
inline constexpr std::size_t kQuotedMax = 64;
std::string quote(std::string_view text);
// A short spelling of a value for error messages: a scalar as its JSON text (a string cut like
// quote()), an array as [...], an object as {...}.
std::string excerpt(const Json& value);
// A message made one line: control characters written as escapes.
std::string oneLine(std::string_view text);

template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

// A whole number of type T within [min, max]; nothing for any other value, floats included.
template <WholeNumber T>
std::optional<T> integerIn(const Json& value, T min = std::numeric_limits<T>::min(),
                           T max = std::numeric_limits<T>::max()) {
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (std::cmp_less(n, min) || std::cmp_greater(n, max)) return std::nullopt;
        return static_cast<T>(n);
    }
    if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        if (std::cmp_less(n, min) || std::cmp_greater(n, max)) return std::nullopt;
        return static_cast<T>(n);
    }
    return std::nullopt;
}

// The whole number that all of text spells in decimal (an optional '-', then digits) and type T
// holds; nothing for empty text, other characters or a value out of range.
template <WholeNumber T>
std::optional<T> integerOfText(std::string_view text) {
    T n{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, n);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return n;
}

// A finite number within [min, max]; nothing for any other value.
std::optional<double> numberIn(const Json& value, double min, double max);
// A number for messages: whole numbers without a fraction.
std::string numberText(double value);

// A finite number that type T can hold.
template <std::floating_point T>
std::optional<T> floatOf(const Json& value) {
    auto d = numberIn(value, -static_cast<double>(std::numeric_limits<T>::max()),
                      static_cast<double>(std::numeric_limits<T>::max()));
    if (!d) return std::nullopt;
    return static_cast<T>(*d);
}

}  // namespace pw
