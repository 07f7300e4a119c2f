#pragma once
#include <cstddef>
#include <deque>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "app/autopilot/PlayerModel.h"

namespace pw {

class Random;

// How a player drags a finger to keep the runner on a route, or to take it to a brick beside
// it: it aims a little ahead on the route (or at the brick), reacts to what it saw a moment ago,
// lets its aim wander a little off the point and now and then holds the finger still; how
// quickly and how hard is its model's. Positions are on the ground plane: x across, y along the
// world's z axis; headings are degrees, positive towards +x.
class RouteSteering {
  public:
    struct Sighting {
        double time;
        glm::vec2 at;
        float heading;
    };

    // Steers from `start` through the route's points in order; draws its reaction time from
    // `random`, which it keeps drawing from while it steers.
    RouteSteering(glm::vec2 start, std::vector<glm::vec2> route, const PlayerModel& model,
                  Random& random);

    // The runner is at `at` with heading `headingDegrees` now, a frame of `seconds` later than
    // the last look; returns what the player reacts to: the runner as it was a reaction time ago.
    const Sighting& look(glm::vec2 at, float headingDegrees, double seconds);
    // How far the finger moves sideways in the frame of the last look, in screen widths
    // (positive to the right): towards `target` when there is one, else along the route.
    float steer(double seconds, std::optional<glm::vec2> target = std::nullopt);
    // Both at once, along the route.
    float drag(glm::vec2 at, float headingDegrees, double seconds);

    // The runner's speed over the sightings kept (about a reaction time).
    float speedSeen() const;
    // How far ahead of the runner it aims.
    float lookAhead() const;
    double reactionSeconds() const { return reaction_; }
    std::size_t nextPoint() const { return next_; }
    const std::vector<glm::vec2>& route() const { return route_; }

  private:
    void passPoints(glm::vec2 at);
    // The point the player heads for: a little ahead of the runner along the route.
    glm::vec2 aimPoint(glm::vec2 at) const;
    glm::vec2 lastDirection() const;
    void wander(double seconds);

    std::vector<glm::vec2> route_;
    std::size_t next_ = 0;
    glm::vec2 from_;  // where the route leg towards route_[next_] starts
    PlayerModel model_;
    Random& random_;
    double reaction_;
    double clock_ = 0.0;
    std::deque<Sighting> seen_;
    float aimOff_ = 0.0f;    // across the way it heads, scene units
    double stillFor_ = 0.0;  // seconds the finger still holds still
};

}  // namespace pw
