#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace pw {

class ScenarioRunner;

// The kinds of script step: each is named by its key member, lists the other members it takes
// and how it runs.
class StepTable {
  public:
    using Handler = std::function<void(const nlohmann::json& step, ScenarioRunner& runner)>;

    void add(const std::string& key, std::set<std::string> extras, Handler handler);
    // Runs a step; throws std::invalid_argument for an unknown step or member.
    void run(const nlohmann::json& step, ScenarioRunner& runner) const;

  private:
    struct Kind {
        std::set<std::string> extras;
        Handler handler;
    };
    std::map<std::string, Kind> kinds_;
};

// The steps every build has: frames and time, input, messages and calls, scenes and dumps.
void addCoreSteps(StepTable& table);

}  // namespace pw
