/*
 * Splits the query string into decoded names and values, then checks each known name against what
 * it accepts. A value that does not fit leaves the default in place and sends a line to warn, and
 * the rest is still read. The pairs pass through a map, so options are handled in the order of
 * their names, not of the address, and a repeated name keeps its last value.
 */
#include "app/web/PageOptions.h"

#include <map>

#include "engine/assets/JsonInput.h"
#include "race/Levels.h"

namespace pw {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes the address's escapes: "+" is a space, "%41" is "A".
std::string decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            // For "%2F" this is 2 * 16 + 15 = 47, the slash. The loop's own step then passes the
            // last of the three characters.
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            // A broken escape, such as "%zz" or a "%4" at the end, stays as written.
            out += c;
        }
    }
    return out;
}

// Cuts at "&" and "=" before decoding, so an escaped "%26" or "%3D" stays part of its name or
// value.
std::map<std::string, std::string> parameters(const std::string& query) {
    std::map<std::string, std::string> out;
    std::size_t at = !query.empty() && query[0] == '?' ? 1 : 0;
    while (at < query.size()) {
        std::size_t end = query.find('&', at);
        if (end == std::string::npos) end = query.size();
        std::string pair = query.substr(at, end - at);
        // Only the first "=" divides: "a=b=c" gives the value "b=c". Without one, the whole pair
        // is a name with an empty value.
        std::size_t eq = pair.find('=');
        // Drops the empty pieces that "a=1&&b=2" or a trailing "&" leaves.
        if (!pair.empty()) {
            out[decode(pair.substr(0, eq))] =
                eq == std::string::npos ? "" : decode(pair.substr(eq + 1));
        }
        at = end + 1;
    }
    return out;
}

}  // namespace

PageOptions parsePageOptions(const std::string& query,
                             const std::function<void(const std::string&)>& warn) {
    PageOptions o;
    for (const auto& entry : parameters(query)) {
        const std::string& name = entry.first;
        const std::string& value = entry.second;
        auto skip = [&](const std::string& why) {
            warn("page option " + name + "=" + value + " skipped: " + why);
        };
        if (name == "level") {
            auto n = integerOfText<int>(value);
            if (n && *n >= 0 && *n <= kSdkTestScene)
                o.level = *n;
            else
                skip("needs a build index from 0 to " + std::to_string(kSdkTestScene));
        } else if (bool* flag = name == "autopilot" ? &o.autopilot
                                : name == "trace"   ? &o.trace
                                : name == "log"     ? &o.log
                                : name == "record"  ? &o.record
                                                    : nullptr) {
            // A bare name such as "?trace" has an empty value and switches the flag on. "0" and
            // "false" are accepted without a warning and leave it off.
            if (value == "1" || value == "true" || value.empty())
                *flag = true;
            else if (value != "0" && value != "false")
                skip("takes 1 or 0");
        } else if (name == "channel") {
            if (!value.empty())
                o.channel = value;
            else
                skip("needs a channel name");
        } else if (name == "host") {
            if (value == "sim" || value == "none")
                o.host = value;
            else
                skip("takes sim or none");
        } else if (name == "seed") {
            auto n = integerOfText<std::uint64_t>(value);
            if (n)
                o.seed = *n;
            else
                skip("needs a whole number >= 0");
        }
    }
    return o;
}

}  // namespace pw
