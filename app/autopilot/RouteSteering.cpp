#include "app/autopilot/RouteSteering.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "app/autopilot/NormalDraw.h"

namespace pw {
namespace {

// How far ahead it aims at least (its model says how many seconds ahead), and how near a point
// counts as passed.
constexpr float kLookAheadMin = 3.0f;
constexpr float kPassReach = 1.0f;
// The aim wanders off the point over about this many seconds.
constexpr double kAimDriftSeconds = 1.2;
// Moments of holding the finger still (how often is the model's): how long, and only while the
// runner heads roughly the right way.
constexpr double kStillMin = 0.3, kStillMax = 0.8;
constexpr float kStillUnderDegrees = 15.0f;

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

RouteSteering::RouteSteering(glm::vec2 start, std::vector<glm::vec2> route,
                             const PlayerModel& model, Random& random)
    : route_(std::move(route)),
      from_(start),
      model_(model),
      random_(random),
      reaction_(random.range(static_cast<float>(model.reactionMin),
                             static_cast<float>(model.reactionMax))) {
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

const RouteSteering::Sighting& RouteSteering::look(glm::vec2 at, float headingDegrees,
                                                   double seconds) {
    clock_ += seconds;
    seen_.push_back({clock_, at, headingDegrees});
    while (seen_.size() > 1 && seen_[1].time <= clock_ - reaction_) seen_.pop_front();
    wander(seconds);
    passPoints(seen_.front().at);
    return seen_.front();
}

float RouteSteering::steer(double seconds, std::optional<glm::vec2> target) {
    if ((route_.empty() && !target) || seconds <= 0.0 || seen_.empty()) return 0.0f;
    const Sighting& seen = seen_.front();
    // A brick nearer than its look-ahead: it lines up with the brick's column beyond it.
    float ahead = lookAhead();
    glm::vec2 aim = !target                         ? aimPoint(seen.at)
                    : target->y - seen.at.y < ahead ? glm::vec2(target->x, seen.at.y + ahead)
                                                    : *target;
    glm::vec2 way = aim - seen.at;
    float length = glm::length(way);
    if (length > 0.0f) aim += glm::vec2(way.y, -way.x) / length * aimOff_;
    float error = wrapped(headingTowards(seen.at, aim) - seen.heading);
    // Far off course nobody holds still.
    if (std::abs(error) > kStillUnderDegrees) stillFor_ = 0.0;
    if (stillFor_ > 0.0) {
        stillFor_ -= seconds;
        return 0.0f;
    }
    if (random_.value() < model_.stillPerSecond * seconds) {
        stillFor_ = random_.range(static_cast<float>(kStillMin), static_cast<float>(kStillMax));
    }
    float most = model_.dragLimit * static_cast<float>(seconds);
    return std::clamp(model_.steerGain * error * static_cast<float>(seconds), -most, most);
}

float RouteSteering::drag(glm::vec2 at, float headingDegrees, double seconds) {
    look(at, headingDegrees, seconds);
    return steer(seconds);
}

// The runner's speed over the sightings kept (about a reaction time).
float RouteSteering::speedSeen() const {
    if (seen_.empty()) return 0.0f;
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
    // From the runner's place on the leg, a look-ahead further along the route, which goes
    // straight on beyond its last point.
    float t = std::max(0.0f, glm::dot(at - a, along));
    float left = lookAhead();
    if (t >= length && next_ + 1 == route_.size()) return a + along * (t + left);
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
    return point;
}

float RouteSteering::lookAhead() const {
    return std::max(kLookAheadMin, model_.steerAhead * speedSeen());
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
                                  model_.aimWander * std::sqrt(2.0 * pull) * normalDraw(random_));
}

}  // namespace pw
