#pragma once

namespace pw {

class StepTable;

// The steps that need the physics and camera layer: tap.
void addPhysicsSteps(StepTable& table);

}  // namespace pw
