/*
 * Parses outside JSON text under a nesting limit, and spells values, names and numbers as short
 * text for error messages. parseJson drives the library's parser, whose events reach
 * DepthLimitedBuilder; a callback that returns false ends the parse, and the text it left in the
 * builder becomes the caller's error. quote and oneLine share one escaping routine, which also
 * flattens the library's own messages. numberIn checks a number as a double, so callers can narrow
 * the result afterwards.
 */
#include "engine/assets/JsonInput.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pw {
namespace {

// Builds the value while the parser reads it (the library's SAX interface), and stops the
// parse where a container would open deeper than kMaxJsonDepth.
class DepthLimitedBuilder {
  public:
    explicit DepthLimitedBuilder(Json& root) : root_(root) {}

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(Json::number_integer_t v) { return put(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return put(v); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return put(v); }
    bool string(Json::string_t& v) { return put(std::move(v)); }
    bool binary(Json::binary_t& v) { return put(Json::binary(std::move(v))); }
    bool start_object(std::size_t) { return open(Json::object()); }
    // Inserts the member as null and keeps its address until the value arrives. A repeated key
    // finds the same slot, so {"a":1,"a":2} ends with a as 2.
    bool key(Json::string_t& k) {
        member_ = &(*open_.back())[std::move(k)];
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception& e) {
        // Only a syntax error carries a byte position; a number too large for a double, such as
        // 1e999, arrives as another exception type, hence the cast.
        const auto* syntax = dynamic_cast<const Json::parse_error*>(&e);
        error_ = syntax
                     ? "not valid JSON at byte " + std::to_string(syntax->byte) + ": " + reason(e)
                     : "not valid JSON: " + reason(e);
        return false;
    }

    const std::string& error() const { return error_; }

  private:
    // The library's message without its prefix and its echo of the input.
    static std::string reason(const Json::exception& e) {
        constexpr std::size_t kMaxReason = 160;
        std::string_view what = e.what();
        // Without a ']' find gives npos, and npos + 1 wraps to 0, so the whole message stays.
        what = what.substr(what.find(']') + 1);
        if (auto colon = what.find(": "); colon != std::string_view::npos)
            what = what.substr(colon + 2);
        // The min covers a text of spaces alone: substr throws for a start beyond the end.
        what = what.substr(std::min(what.find_first_not_of(' '), what.size()));
        what = what.substr(0, std::min(what.find("; last read"), kMaxReason));
        return oneLine(what);
    }

    Json* place(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& container = *open_.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        *member_ = std::move(value);
        return member_;
    }
    bool put(Json value) {
        place(std::move(value));
        return true;
    }
    bool open(Json container) {
        // Tested before the container is stored, so 64 open containers are accepted and the 65th
        // stops the parse.
        if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            error_ = "nested deeper than " + std::to_string(kMaxJsonDepth) + " arrays and objects";
            return false;
        }
        // These addresses stay valid because a container gains no further element while one of its
        // children is still open, so no array reallocates beneath an open child.
        open_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Json*> open_;
    Json* member_ = nullptr;
    std::string error_;
};

// Appends text with control characters written as escapes; in a quoted name also the
// backslash and the single quote.
void appendEscaped(std::string& out, std::string_view text, bool inName) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.reserve(out.size() + text.size());
    for (char c : text) {
        // A plain char may be signed; UTF-8 bytes from 0x80 up would then be negative and pass the
        // test for control characters.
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

}  // namespace

std::optional<Json> parseJson(std::string_view text, std::string& error) {
    // The reader would take a NUL byte for the end of the text.
    if (text.find('\0') != std::string_view::npos) {
        error = "holds a NUL byte";
        return std::nullopt;
    }
    Json root;
    DepthLimitedBuilder builder(root);
    if (Json::sax_parse(text.begin(), text.end(), &builder)) return root;
    error = builder.error();
    return std::nullopt;
}

std::string quote(std::string_view text) {
    std::string out = "'";
    // The cut counts bytes before escaping, so the result can be longer than kQuotedMax.
    appendEscaped(out, text.substr(0, kQuotedMax), true);
    if (text.size() > kQuotedMax) out += "...";
    return out + "'";
}

std::string excerpt(const Json& value) {
    if (value.is_array()) return "[...]";
    if (value.is_object()) return "{...}";
    if (!value.is_string()) return value.dump();
    const auto& text = value.get_ref<const std::string&>();
    // The cut may split a UTF-8 sequence, on which dump throws by default; the replace handler
    // writes a substitute character instead.
    std::string out =
        Json(text.substr(0, kQuotedMax)).dump(-1, ' ', false, Json::error_handler_t::replace);
    // Goes in before the closing double quote, so the dots stand inside the string.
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
    // NaN passes both comparisons, so it needs the separate test. Both bounds are allowed values.
    if (!std::isfinite(d) || d < min || d > max) return std::nullopt;
    return d;
}

std::string numberText(double value) {
    // Below 1e15 a double holds whole numbers exactly and the cast fits long long: 3.0 gives "3",
    // while 2.5 goes to dump.
    if (std::abs(value) < 1e15 && value == std::floor(value)) {
        return std::to_string(static_cast<long long>(value));
    }
    return Json(value).dump();
}

}  // namespace pw
