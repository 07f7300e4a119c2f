#pragma once
#include <optional>
#include <string>
#include <vector>

namespace pw {

// How a player races, in a handful of numbers: how quickly and how hard its finger answers what
// the runner does, how steady its aim is, how far ahead it picks its bricks and how well it
// counts the bricks a gap takes. The autopilot plays as the skilled player; the casual one is a
// newcomer who reacts late, wanders off its line and misjudges gaps (too few bricks and it falls,
// too many and it loses time fetching them).
struct PlayerModel {
    std::string name;
    // Seconds from what the runner does to the finger's answer, drawn once a race between the
    // two.
    double reactionMin = 0.15, reactionMax = 0.3;
    // Drag ("Mouse X") per degree of heading error per second, and the fastest drag the finger
    // makes, per second (the runner turns 2 degrees per unit).
    float steerGain = 2.0f;
    float dragLimit = 60.0f;
    // How far its aim wanders about the point it heads for, scene units (one standard
    // deviation; the aim drifts over about a second).
    float aimWander = 0.25f;
    // How far ahead of the runner it looks for the next brick, scene units.
    float lookAhead = 12.0f;
    // Its count of the bricks a gap takes: how many more than it judges it means to carry, as a
    // share of its judgement, and how far that judgement is off from gap to gap (a share, one
    // standard deviation), and whole bricks it adds for safety.
    float countBias = 0.1f;
    float countSpread = 0.0f;
    int countMargin = 2;
    // Bricks it gathers after the last gap, for the finish blocks.
    int finishBricks = 20;
};

PlayerModel skilledPlayer();
PlayerModel casualPlayer();
// The models by name, "skilled" and "casual"; none for another name.
std::optional<PlayerModel> playerModelNamed(const std::string& name);
std::vector<std::string> playerModelNames();

}  // namespace pw
