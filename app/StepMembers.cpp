/*
 * Reads members of a script step and turns a missing or unsuitable one into a
 * std::invalid_argument, with the text and number readers going through stepMember so that absence
 * is reported before a wrong type.
 */
#include "app/StepMembers.h"

#include <stdexcept>

namespace pw {

void badStep(const std::string& what) {
    throw std::invalid_argument(what);
}

const Json& stepMember(const Json& step, const std::string& key) {
    auto it = step.find(key);
    if (it == step.end()) badStep("missing member " + quote(key));
    // The reference points into the step itself, so it holds only while the step lives unchanged.
    return *it;
}

std::string stepText(const Json& step, const std::string& key) {
    const Json& v = stepMember(step, key);
    if (!v.is_string()) badStep(quote(key) + " must be a string");
    return v.get<std::string>();
}

double stepNumber(const Json& step, const std::string& key, double min, double max) {
    auto n = numberIn(stepMember(step, key), min, max);
    if (!n) {
        badStep(quote(key) + " must be a number from " + numberText(min) + " to " +
                numberText(max));
    }
    return *n;
}

long stepWholeNumber(const Json& step, const std::string& key, long min, long max) {
    auto n = integerIn<long>(stepMember(step, key), min, max);
    if (!n) {
        badStep(quote(key) + " must be a whole number from " + std::to_string(min) + " to " +
                std::to_string(max));
    }
    return *n;
}

bool stepFlag(const Json& step, const std::string& key, bool fallback) {
    auto it = step.find(key);
    // Only absence gives the fallback: a member that is present as null or 1 is still an error.
    if (it == step.end()) return fallback;
    if (!it->is_boolean()) badStep(quote(key) + " must be true or false");
    return it->get<bool>();
}

}  // namespace pw
