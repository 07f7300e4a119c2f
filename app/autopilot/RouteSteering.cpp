#include "app/autopilot/RouteSteering.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/core/Random.h"

namespace pw {
namespace {

// Reaction time of the player, drawn once per route.
constexpr double kReactionMin = 0.15, kReactionMax = 0.3;
// How far ahead on the route it aims: where the runner will be in this many seconds, and at
// least this far. How near a point counts as passed.
constexpr float kLookAheadSeconds = 0.8f;
constexpr float kLookAheadMin = 3.0f;
constexpr float kPassReach = 1.0f;
// How fast the finger moves per degree of heading error, and the fastest it moves, in screen
// widths a second: about half the screen's width a second at most.
constexpr float kWidthsPerDegreeSecond = 1.0f / 45.0f;
constexpr float kMaxWidthsPerSecond = 25.0f / 45.0f;
// The aim wanders off the line by about this much, changing over about this many seconds.
constexpr float kAimSpread = 0.6f;
constexpr double kAimDriftSeconds = 1.2;
// Moments of holding the finger still: how often, how long, and only while the runner heads
// roughly the right way.
constexpr double kStillPerSecond = 0.3;
constexpr double kStillMin = 0.3, kStillMax = 0.8;
constexpr float kStillUnderDegrees = 15.0f;

float gaussian(Random& random) {
    double u1 = 1.0 - random.value();
    double u2 = random.value();
    return static_cast<float>(std::sqrt(-2.0 * std::log(u1)) *
                              std::cos(2.0 * std::numbers::pi * u2));
}

float headingTowards(glm::vec2 from, glm::vec2 to) {
    return static_cast<float>(std::atan2(to.x - from.x, to.y - from.y) * 180.0 / std::numbers::pi);
}

float distanceToLeg(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 leg = b - a;
    float length2 = glm::dot(leg, leg);
    float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, leg) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + leg * t);
}

// An angle in degrees brought into [-180, 180).
float wrapped(float degrees) {
    return degrees - 360.0f * std::floor((degrees + 180.0f) / 360.0f);
}

}  // namespace

RouteSteering::RouteSteering(glm::vec2 start, std::vector<glm::vec2> route, Random& random)
    : route_(std::move(route)),
      from_(start),
      random_(random),
      reaction_(random.range(static_cast<float>(kReactionMin), static_cast<float>(kReactionMax))) {
    // Starting along the route (switched on late), it heads for the end of the nearest leg.
    if (route_.empty()) return;
    float nearest = glm::distance(start, route_[0]);
    for (std::size_t i = 1; i < route_.size(); ++i) {
        float d = distanceToLeg(start, route_[i - 1], route_[i]);
        if (d < nearest) {
            nearest = d;
            next_ = i;
        }
    }
}

float RouteSteering::drag(glm::vec2 at, float headingDegrees, double seconds) {
    clock_ += seconds;
    seen_.push_back({clock_, at, headingDegrees});
    while (seen_.size() > 1 && seen_[1].time <= clock_ - reaction_) seen_.pop_front();
    wander(seconds);
    if (route_.empty() || seconds <= 0.0) return 0.0f;
    const Sighting& seen = reactingTo();
    passPoints(seen.at);
    float error = wrapped(headingTowards(seen.at, aimPoint(seen.at)) - seen.heading);
    // Far off course nobody holds still.
    if (std::abs(error) > kStillUnderDegrees) stillFor_ = 0.0;
    if (stillFor_ > 0.0) {
        stillFor_ -= seconds;
        return 0.0f;
    }
    if (random_.value() < kStillPerSecond * seconds) {
        stillFor_ = random_.range(static_cast<float>(kStillMin), static_cast<float>(kStillMax));
    }
    float most = kMaxWidthsPerSecond * static_cast<float>(seconds);
    return std::clamp(kWidthsPerDegreeSecond * error * static_cast<float>(seconds), -most, most);
}

const RouteSteering::Sighting& RouteSteering::reactingTo() const {
    return seen_.front();
}

// The runner's speed over the sightings kept (about a reaction time).
float RouteSteering::speedSeen() const {
    double span = seen_.back().time - seen_.front().time;
    if (span <= 0.0) return 0.0f;
    return glm::distance(seen_.back().at, seen_.front().at) / static_cast<float>(span);
}

// A point is passed once the runner is near it or beyond it along its leg.
void RouteSteering::passPoints(glm::vec2 at) {
    while (next_ + 1 < route_.size()) {
        glm::vec2 leg = route_[next_] - from_;
        float length2 = glm::dot(leg, leg);
        bool beyond = length2 > 0.0f && glm::dot(at - from_, leg) >= length2;
        if (!beyond && glm::distance(at, route_[next_]) > kPassReach) return;
        from_ = route_[next_];
        ++next_;
    }
}

glm::vec2 RouteSteering::aimPoint(glm::vec2 at) const {
    glm::vec2 a = from_;
    glm::vec2 b = route_[next_];
    glm::vec2 leg = b - a;
    float length = glm::length(leg);
    glm::vec2 along = length > 0.0f ? leg / length : glm::vec2(0.0f, 1.0f);
    glm::vec2 across(along.y, -along.x);
    // From the runner's place on the leg, a look-ahead further along the route, which goes
    // straight on beyond its last point.
    float t = std::max(0.0f, glm::dot(at - a, along));
    float left = std::max(kLookAheadMin, kLookAheadSeconds * speedSeen());
    if (t >= length && next_ + 1 == route_.size()) return a + along * (t + left) + across * aimOff_;
    glm::vec2 point = a + along * std::min(t, length);
    for (std::size_t i = next_; i < route_.size() && left > 0.0f; ++i) {
        float step = glm::distance(point, route_[i]);
        if (step >= left) {
            point += (route_[i] - point) * (left / step);
            left = 0.0f;
        } else {
            point = route_[i];
            left -= step;
        }
    }
    if (left > 0.0f) point += lastDirection() * left;
    return point + across * aimOff_;
}

glm::vec2 RouteSteering::lastDirection() const {
    glm::vec2 from = route_.size() > 1 ? route_[route_.size() - 2] : from_;
    glm::vec2 leg = route_.back() - from;
    float length = glm::length(leg);
    return length > 0.0f ? leg / length : glm::vec2(0.0f, 1.0f);
}

// The aim drifts about the line and back (a mean-reverting random walk).
void RouteSteering::wander(double seconds) {
    if (seconds <= 0.0) return;
    double pull = seconds / kAimDriftSeconds;
    aimOff_ += static_cast<float>(-aimOff_ * pull +
                                  kAimSpread * std::sqrt(2.0 * pull) * gaussian(random_));
}

}  // namespace pw
