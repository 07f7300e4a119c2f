#pragma once

namespace pw {

class StepTable;

// The step that switches the built-in player: {"autopilot": "steer" | "full" | "off"}.
void addAutopilotSteps(StepTable& table);

}  // namespace pw
