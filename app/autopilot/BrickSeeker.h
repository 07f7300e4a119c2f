#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "app/autopilot/PlayerModel.h"
#include "engine/core/Ref.h"

namespace pw {

class Random;
class Runtime;

// Which brick a player goes for. It looks along its route once for the water under it (the gaps
// it will bridge) and, as each gap comes up, judges how many bricks it takes at the runner's
// speed, off by its model's misjudgement. While the runner carries fewer than that, it heads for
// the nearest brick it sees on the platform ahead that it can take: one far enough ahead to line
// up with, near its line, that leaves it room to get back to its line before the edge, and that
// no rival runs up to first. Positions are on the ground plane as
// in RouteSteering; the route runs towards +z (the world's z, y here).
class BrickSeeker {
  public:
    struct Gap {
        float z0 = 0.0f, z1 = 0.0f;  // where the ground ends along the route and starts again
        float width = 0.0f;          // the water along the route
    };

    BrickSeeker(Runtime& runtime, std::vector<glm::vec2> route, const PlayerModel& model,
                Random& random);

    // The brick to head for now, the runner being at `at` (as the player sees it) with that
    // heading and speed, steering for a point `ahead` units on, carrying `carried` bricks; none
    // when it means to follow its route.
    std::optional<glm::vec2> target(glm::vec2 at, float headingDegrees, float speed, float ahead,
                                    int carried);

    // The gaps along the route before the finish line, once the route has been looked at.
    const std::vector<Gap>& gaps() const { return gaps_; }
    // The bricks it means to carry over the gap ahead (or to the finish line), -1 before any.
    int wanted() const { return wanted_; }

  private:
    struct Spot {
        ObjectRef object;
        glm::vec2 at;
    };

    void lookAlongRoute();
    bool ground(glm::vec2 at) const;
    int judge(std::size_t gap, float speed);
    float lineX(float z) const;
    bool visible(const Spot& spot) const;
    void lookAtRivals();
    bool contested(const Spot& spot) const;
    // How far the spot is, its way aside weighing more than ahead, if the runner can take it;
    // none when it cannot.
    std::optional<float> cost(const Spot& spot, glm::vec2 at, glm::vec2 facing, float ahead,
                              float edge) const;
    bool stillAhead(const Spot& spot, glm::vec2 at, glm::vec2 facing) const;

    Runtime& rt_;
    std::vector<glm::vec2> route_;
    PlayerModel model_;
    Random& random_;
    bool looked_ = false;
    float finishZ_ = 0.0f;
    std::vector<Gap> gaps_;
    std::vector<Spot> spots_;
    std::size_t judgedGap_ = static_cast<std::size_t>(-1);
    int wanted_ = -1;
    int chosen_ = -1;      // index into spots_
    float column_ = 0.0f;  // where across the brick it went for last lies
    std::vector<ObjectRef> rivals_;
    std::vector<glm::vec2> rivalsAt_;
};

}  // namespace pw
