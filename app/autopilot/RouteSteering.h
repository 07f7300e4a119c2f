#pragma once
#include <cstddef>
#include <deque>
#include <glm/vec2.hpp>
#include <vector>

namespace pw {

class Random;

// How a decent player drags a finger to keep the runner on a route: it aims a little ahead on
// the route, reacts to what it saw a moment ago, lets its aim wander a little off the line and
// now and then holds the finger still. Positions are on the ground plane: x across, y along the
// world's z axis; headings are degrees, positive towards +x.
class RouteSteering {
  public:
    // Steers from `start` through the route's points in order; draws its reaction time from
    // `random`, which it keeps drawing from while it steers.
    RouteSteering(glm::vec2 start, std::vector<glm::vec2> route, Random& random);

    // How far the finger moves sideways in a frame of `seconds`, in screen widths (positive to
    // the right), the runner being at `at` with heading `headingDegrees` now.
    float drag(glm::vec2 at, float headingDegrees, double seconds);

    double reactionSeconds() const { return reaction_; }
    std::size_t nextPoint() const { return next_; }

  private:
    struct Sighting {
        double time;
        glm::vec2 at;
        float heading;
    };

    // What the player reacts to now: the runner as it was a reaction time ago.
    const Sighting& reactingTo() const;
    float speedSeen() const;
    void passPoints(glm::vec2 at);
    // The point the player heads for: a little ahead of the runner along the route, off the
    // line by the wandering aim.
    glm::vec2 aimPoint(glm::vec2 at) const;
    glm::vec2 lastDirection() const;
    void wander(double seconds);

    std::vector<glm::vec2> route_;
    std::size_t next_ = 0;
    glm::vec2 from_;  // where the route leg towards route_[next_] starts
    Random& random_;
    double reaction_;
    double clock_ = 0.0;
    std::deque<Sighting> seen_;
    float aimOff_ = 0.0f;    // across the route, scene units
    double stillFor_ = 0.0;  // seconds the finger still holds still
};

}  // namespace pw
