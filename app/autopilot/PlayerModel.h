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
    double reactionMin = 0.15, reactionMax = 0.25;
    // How fast its finger moves per degree of heading error, and the fastest it moves, in screen
    // widths a second (a drag across half the screen turns the runner 45 degrees).
    float steerGain = 0.045f;
    float dragLimit = 1.3f;
    // How far ahead it steers for: where the runner will be in this many seconds (at least 3
    // units); a player that reacts late looks further ahead, or it weaves about its line.
    float steerAhead = 0.8f;
    // How far its aim wanders about the point it heads for, scene units (one standard
    // deviation; the aim drifts over about a second), and how often a second it holds the finger
    // still for a moment while the runner heads roughly the right way.
    float aimWander = 0.12f;
    double stillPerSecond = 0.1;
    // How far ahead of the runner it looks for bricks (those on its line, and the next one to go
    // aside for), scene units.
    float lookAhead = 25.0f;
    // Its count of the bricks a gap takes: whether it allows for its speed (a faster runner lays
    // its planks further apart), how many more than it judges it means to carry, as a share of
    // its judgement, how far that judgement is off from gap to gap (a share, one standard
    // deviation), and whole bricks it adds for safety.
    bool countsSpeed = true;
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
