/*
 * Registers the "autopilot" step, whose handler turns the step's text into a mode and sets it on
 * the runner's autopilot.
 */
#include "app/AutopilotSteps.h"

#include "app/ScenarioRunner.h"
#include "app/StepMembers.h"
#include "app/StepTable.h"

namespace pw {

void addAutopilotSteps(StepTable& table) {
    table.add("autopilot", {}, [](const Json& step, ScenarioRunner& r) {
        std::string name = stepText(step, "autopilot");
        auto mode = Autopilot::modeNamed(name);
        if (!mode)
            badStep("'autopilot' must be \"steer\", \"full\" or \"off\", not " + quote(name));
        // Reading *mode relies on badStep not returning for an unknown name.
        r.autopilot().setMode(*mode);
    });
}

}  // namespace pw
