#pragma once
#include <nlohmann/json.hpp>

namespace pw {

class ScenarioRunner;
class StepTable;

// The steps that recordings add: the screen's size changing, and the person's answers to the
// simulated network's adverts.
void addRecordingSteps(StepTable& table);

// A frames step: N frames of the boot line's duration, or of their own (dt_us), with the values
// that the axes (axis) and the pointer's position (pointer_at) take before each.
void runFramesStep(const nlohmann::json& step, ScenarioRunner& runner);

}  // namespace pw
