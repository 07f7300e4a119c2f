#include "app/StepTable.h"

#include <stdexcept>

namespace pw {

void StepTable::add(const std::string& key, std::set<std::string> extras, Handler handler) {
    kinds_[key] = {std::move(extras), std::move(handler)};
}

void StepTable::run(const nlohmann::json& step, ScenarioRunner& runner) const {
    // A member naming a kind is the step's kind unless it is a member another named kind takes
    // (the "key" of a query step).
    auto takenByAnother = [&](const std::string& member) {
        for (auto it = step.begin(); it != step.end(); ++it) {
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
            throw std::invalid_argument("a step may name one kind, not both " + name + " and " +
                                        it.key());
        kind = &found->second;
        name = it.key();
    }
    if (!kind) throw std::invalid_argument("unknown step " + step.dump());
    for (auto it = step.begin(); it != step.end(); ++it) {
        if (it.key() != name && !kind->extras.count(it.key())) {
            throw std::invalid_argument("step " + name + " takes no member '" + it.key() + "'");
        }
    }
    kind->handler(step, runner);
}

}  // namespace pw
