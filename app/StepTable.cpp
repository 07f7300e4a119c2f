/*
 * Finds the one kind a script step names, checks the step's other members against that kind's list
 * and hands the step to its handler. A kind has to be added before a step naming it is run. Only
 * member names are checked here, and the handler starts after they have passed.
 */
#include "app/StepTable.h"

#include <stdexcept>

#include "engine/assets/JsonInput.h"

namespace pw {
namespace {

// The members of a step for messages: the first few, quoted.
std::string memberList(const nlohmann::json& step) {
    constexpr int kShown = 4;
    std::string out;
    int n = 0;
    for (auto it = step.begin(); it != step.end(); ++it, ++n) {
        // Reached on entering the fifth member, so a step of exactly four is listed without the
        // dots.
        if (n == kShown) return out + ", ...";
        out += (n ? ", " : "") + quote(it.key());
    }
    return out;
}

}  // namespace

void StepTable::add(const std::string& key, std::set<std::string> extras, Handler handler) {
    // Adding a key again replaces its earlier extras and handler.
    kinds_[key] = {std::move(extras), std::move(handler)};
}

void StepTable::run(const nlohmann::json& step, ScenarioRunner& runner) const {
    // A member naming a kind is the step's kind unless it is a member another named kind takes
    // (the "key" of a query step).
    auto takenByAnother = [&](const std::string& member) {
        for (auto it = step.begin(); it != step.end(); ++it) {
            // If kind a takes b as a member, a step with both runs as a. If each takes the other,
            // both are passed over and the step is reported as unknown.
            auto other = kinds_.find(it.key());
            if (it.key() != member && other != kinds_.end() && other->second.extras.count(member))
                return true;
        }
        return false;
    };
    const Kind* kind = nullptr;
    std::string name;
    for (auto it = step.begin(); it != step.end(); ++it) {
        auto found = kinds_.find(it.key());
        if (found == kinds_.end() || takenByAnother(it.key())) continue;
        if (kind)
            throw std::invalid_argument("a step may name one kind, not both " + quote(name) +
                                        " and " + quote(it.key()));
        kind = &found->second;
        name = it.key();
    }
    if (!kind) {
        throw std::invalid_argument(step.empty()
                                        ? "an empty step names no kind"
                                        : "unknown step (members " + memberList(step) + ")");
    }
    for (auto it = step.begin(); it != step.end(); ++it) {
        if (it.key() != name && !kind->extras.count(it.key())) {
            throw std::invalid_argument("step " + quote(name) + " takes no member " +
                                        quote(it.key()));
        }
    }
    kind->handler(step, runner);
}

}  // namespace pw
