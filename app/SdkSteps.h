#pragma once

namespace pw {

class StepTable;

// The steps that drive the ad SDK through its facade: ads, banner, schedule, cancel, toast,
// more_games and query.
void addSdkSteps(StepTable& table);

}  // namespace pw
