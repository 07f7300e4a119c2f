#pragma once

namespace pw {

// How fast racers run, shared by the race and the level generator's pace model.
inline constexpr float kCruiseSpeed = 10.0f;  // on ground, once a boost has worn off
inline constexpr float kBoostSpeed = 15.0f;   // what each plank laid draws the speed towards
inline constexpr float kBoostSeconds = 2.0f;  // how long the runner's boost holds on ground

}  // namespace pw
