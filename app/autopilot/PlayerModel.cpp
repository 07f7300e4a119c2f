/*
 * Builds the two presets on top of the defaults in PlayerModel: the skilled one changes nothing
 * but the name, while the casual one sets every field, so changing a default moves only the
 * skilled player.
 */
#include "app/autopilot/PlayerModel.h"

namespace pw {

PlayerModel skilledPlayer() {
    PlayerModel m;
    m.name = "skilled";
    return m;
}

PlayerModel casualPlayer() {
    PlayerModel m;
    m.name = "casual";
    m.reactionMin = 0.25;
    m.reactionMax = 0.4;
    m.steerGain = 0.022f;
    m.dragLimit = 0.9f;
    m.steerAhead = 1.0f;
    m.aimWander = 0.5f;
    m.stillPerSecond = 0.3;
    m.lookAhead = 16.0f;
    m.countsSpeed = false;
    m.countBias = 0.0f;
    m.countSpread = 0.15f;
    m.countMargin = 0;
    m.finishBricks = 10;
    return m;
}

std::optional<PlayerModel> playerModelNamed(const std::string& name) {
    if (name == "skilled") return skilledPlayer();
    if (name == "casual") return casualPlayer();
    return std::nullopt;
}

// Kept by hand beside playerModelNamed, so a new model belongs in both.
std::vector<std::string> playerModelNames() {
    return {"casual", "skilled"};
}

}  // namespace pw
