#include "engine/assets/JsonInput.h"

#include <algorithm>
#include <cmath>

namespace pw {
namespace {

struct TooDeep {};

// Appends text with control characters written as escapes; in a quoted name also the
// backslash and the single quote.
void appendEscaped(std::string& out, std::string_view text, bool inName) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.reserve(out.size() + text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else if (inName && (c == '\\' || c == '\'')) {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
}

// The reason of a parse error without the library's prefix and its echo of the input.
std::string parseReason(const Json::exception& e) {
    constexpr std::size_t kMaxReason = 160;
    std::string_view what = e.what();
    what = what.substr(what.find(']') + 1);
    if (auto colon = what.find(": "); colon != std::string_view::npos)
        what = what.substr(colon + 2);
    what = what.substr(std::min(what.find_first_not_of(' '), what.size()));
    what = what.substr(0, std::min(what.find("; last read"), kMaxReason));
    return oneLine(what);
}

}  // namespace

std::optional<Json> parseJson(std::string_view text, std::string& error) {
    // The reader would take a NUL byte for the end of the text.
    if (text.find('\0') != std::string_view::npos) {
        error = "holds a NUL byte";
        return std::nullopt;
    }
    auto limitDepth = [](int depth, Json::parse_event_t event, Json&) {
        bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxJsonDepth) throw TooDeep{};
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), limitDepth);
    } catch (const TooDeep&) {
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " arrays and objects";
    } catch (const Json::parse_error& e) {
        error = "not valid JSON at byte " + std::to_string(e.byte) + ": " + parseReason(e);
    } catch (const Json::exception& e) {
        error = "not valid JSON: " + parseReason(e);
    }
    return std::nullopt;
}

std::string quote(std::string_view text) {
    std::string out = "'";
    appendEscaped(out, text.substr(0, kQuotedMax), true);
    if (text.size() > kQuotedMax) out += "...";
    return out + "'";
}

std::string excerpt(const Json& value) {
    if (value.is_array()) return "[...]";
    if (value.is_object()) return "{...}";
    if (!value.is_string()) return value.dump();
    const auto& text = value.get_ref<const std::string&>();
    std::string out =
        Json(text.substr(0, kQuotedMax)).dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kQuotedMax) out.insert(out.size() - 1, "...");
    return out;
}

std::string oneLine(std::string_view text) {
    std::string out;
    appendEscaped(out, text, false);
    return out;
}

std::optional<double> numberIn(const Json& value, double min, double max) {
    if (!value.is_number()) return std::nullopt;
    double d = value.get<double>();
    if (!std::isfinite(d) || d < min || d > max) return std::nullopt;
    return d;
}

}  // namespace pw
