#pragma once
#include <string>
#include <vector>

#include "app/play/RaceStatus.h"

namespace pw {

// The play view's words, the same on the live screen and in plain lines.

// "[  12.3] Player picks up 4 bricks (carries 4)", "== level 7 ==", or a result line
std::string eventLine(const RaceEvent& event);
// "level 7, texture set 2" (or the scene's name when it holds no race)
std::string levelTitle(const RaceStatus& status);
// "Player 48% 5 bricks | Ai 40% 2 bricks | ... | speed 15.0 | 1250 coins"
std::string statusLine(const RaceStatus& status);
// "runner: speed 10.0, heading 12 degrees right, 0.8 right of the middle" (or "heading
// straight", "on the middle"): what the steering keys change
std::string runnerLine(const RaceStatus& status);
// One racer's row: name, bar, share, bricks and state, in `barWidth` marks of bar.
std::string racerRow(const RacerLine& racer, int barWidth);
// "level 7: won in 24.1 s, +650 coins, 1250 coins in all, speed level 2, 3 characters"
std::string resultLine(const LevelResult& result);
// The closing table: a heading, one row per level played, and the totals.
std::vector<std::string> resultTable(const std::vector<LevelResult>& results);
// What keys do while the autopilot is off, and what it does when on.
std::string keyHint(bool autopilot);

}  // namespace pw
