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
    m.reactionMin = 0.3;
    m.reactionMax = 0.55;
    m.steerGain = 1.3f;
    m.dragLimit = 35.0f;
    m.aimWander = 0.6f;
    m.lookAhead = 7.0f;
    m.countBias = 0.15f;
    m.countSpread = 0.2f;
    m.countMargin = 0;
    m.finishBricks = 10;
    return m;
}

std::optional<PlayerModel> playerModelNamed(const std::string& name) {
    if (name == "skilled") return skilledPlayer();
    if (name == "casual") return casualPlayer();
    return std::nullopt;
}

std::vector<std::string> playerModelNames() {
    return {"casual", "skilled"};
}

}  // namespace pw
