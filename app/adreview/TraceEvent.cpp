/*
 * Reads typed members out of one JSON event. Each reader looks its member up through find() and
 * reports a mismatch through wrong(), whose TraceFault names the member but not the line;
 * readTrace() adds that. text() and frame() insist on their member, while the others accept its
 * absence.
 */
#include "app/adreview/TraceEvent.h"

#include <limits>

#include "engine/assets/JsonInput.h"

namespace pw::member {
namespace {

// Being noreturn, it lets the readers use the value right after their check.
[[noreturn]] void wrong(const char* name, const char* expected) {
    throw TraceFault(std::string("member '") + name + "' is not " + expected);
}

// A null member counts as absent. The pointer leads into `e` and is good only as long as `e` is.
const Json* find(const Json& e, const char* name) {
    auto it = e.find(name);
    return it == e.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace

std::string text(const Json& e, const char* name) {
    const Json* v = find(e, name);
    if (!v || !v->is_string()) wrong(name, "text");
    return v->get<std::string>();
}

std::optional<std::string> optionalText(const Json& e, const char* name) {
    const Json* v = find(e, name);
    if (!v) return std::nullopt;
    if (!v->is_string()) wrong(name, "text");
    return v->get<std::string>();
}

std::optional<int> optionalInt(const Json& e, const char* name) {
    const Json* v = find(e, name);
    if (!v) return std::nullopt;
    auto n = integerIn<int>(*v);
    if (!n) wrong(name, "a whole number");
    return n;
}

std::optional<double> optionalNumber(const Json& e, const char* name) {
    const Json* v = find(e, name);
    if (!v) return std::nullopt;
    // The lower bound is minus max() because min() is the smallest positive normal double, not the
    // most negative one.
    auto n = numberIn(*v, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    if (!n) wrong(name, "a number");
    return n;
}

bool flag(const Json& e, const char* name) {
    const Json* v = find(e, name);
    if (!v) return false;
    if (!v->is_boolean()) wrong(name, "true or false");
    return v->get<bool>();
}

std::uint64_t frame(const Json& e) {
    const Json* v = find(e, "f");
    // A missing frame and one that is not a fitting whole number end in the same fault.
    auto n = v ? integerIn<std::uint64_t>(*v) : std::nullopt;
    if (!n) wrong("f", "a frame number");
    return *n;
}

}  // namespace pw::member
