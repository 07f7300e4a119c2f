#include "app/autopilot/BrickSeeker.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <utility>

#include "app/autopilot/NormalDraw.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "race/PlatformSpawner.h"
#include "race/RacerPace.h"
#include "race/aiScript.h"
#include "race/finalEnd.h"

namespace pw {
namespace {

// How finely the route is looked along for water, and from how high.
constexpr float kLookStep = 0.25f;
constexpr float kLookHeight = 2.0f, kLookDepth = 3.0f;
// A plank goes down every third frame of 1/60 s while the runner bridges.
constexpr float kSecondsPerPlank = 0.05f;
// Steering for a point its look-ahead on, a player closes on a brick's column by about e every
// half look-ahead: a brick is within its reach (this near its middle) once it has closed that
// far.
constexpr float kLineUpShare = 0.5f;
constexpr float kReach = 0.5f;
// Of the bricks it can take it goes for the nearest, a unit aside of the column it keeps to
// counting as this many ahead; one that a rival runs up to (at most this far ahead of it, this
// near its column) the rival takes first.
constexpr float kAsideCost = 4.0f;
constexpr float kRivalReach = 8.0f, kRivalSide = 1.0f;
// Bricks it considers: at least this far ahead, at most this far off its line; the room it
// leaves before the edge, and per unit off the line.
constexpr float kNearest = 0.6f;
constexpr float kSideReach = 5.0f;
constexpr float kEdgeRoom = 1.5f, kEdgeRoomPerUnit = 2.0f;

glm::vec2 facingOf(float headingDegrees) {
    float rad = headingDegrees * std::numbers::pi_v<float> / 180.0f;
    return {std::sin(rad), std::cos(rad)};
}

}  // namespace

BrickSeeker::BrickSeeker(Runtime& runtime, std::vector<glm::vec2> route, const PlayerModel& model,
                         Random& random)
    : rt_(runtime), route_(std::move(route)), model_(model), random_(random) {}

bool BrickSeeker::ground(glm::vec2 at) const {
    Ray down{{at.x, kLookHeight, at.y}, {0.0f, -1.0f, 0.0f}};
    return rt_.physics()
        .raycast(down, kLookDepth, kDefaultRaycastLayers, TriggerHits::Ignore)
        .has_value();
}

// The water along the route up to the finish line, and every brick spot of the level.
void BrickSeeker::lookAlongRoute() {
    looked_ = true;
    const finalEnd* line = rt_.findObjectOfType<finalEnd>();
    finishZ_ = line ? std::as_const(line->object()).transform().position().z
                    : (route_.empty() ? 0.0f : route_.back().y);
    bool onGround = true;
    glm::vec2 edge(0.0f);
    for (std::size_t i = 1; i < route_.size(); ++i) {
        glm::vec2 a = route_[i - 1], b = route_[i];
        float length = glm::distance(a, b);
        for (float s = 0.0f; s < length; s += kLookStep) {
            glm::vec2 p = a + (b - a) * (s / length);
            if (p.y > finishZ_) break;
            bool here = ground(p);
            if (onGround && !here) edge = p;
            if (!onGround && here) gaps_.push_back({edge.y, p.y, glm::distance(edge, p)});
            onGround = here;
        }
    }
    rt_.findFirst(
        [this](SceneObject& o) {
            if (o.getComponent<PlatformSpawner>()) {
                glm::vec3 p = std::as_const(o).transform().position();
                spots_.push_back({ObjectRef(&o), {p.x, p.z}});
            }
            return false;
        },
        false);
    std::sort(spots_.begin(), spots_.end(),
              [](const Spot& a, const Spot& b) { return a.at.y < b.at.y; });
}

// Planks for the gap at the runner's speed, as the player judges them, and what it adds.
int BrickSeeker::judge(std::size_t gap, float speed) {
    if (gap >= gaps_.size()) return model_.finishBricks;
    float spacing = (model_.countsSpeed ? std::max(speed, 1.0f) : kCruiseSpeed) * kSecondsPerPlank;
    float planks = std::ceil(gaps_[gap].width / spacing);
    float share = 1.0f + model_.countBias + model_.countSpread * normalDraw(random_);
    return std::max(0, static_cast<int>(std::lround(planks * share)) + model_.countMargin);
}

float BrickSeeker::lineX(float z) const {
    if (route_.empty()) return 0.0f;
    if (z <= route_.front().y) return route_.front().x;
    for (std::size_t i = 1; i < route_.size(); ++i) {
        glm::vec2 a = route_[i - 1], b = route_[i];
        if (z <= b.y) return b.y > a.y ? a.x + (b.x - a.x) * (z - a.y) / (b.y - a.y) : b.x;
    }
    return route_.back().x;
}

bool BrickSeeker::visible(const Spot& spot) const {
    SceneObject* o = spot.object.get();
    return o && o->childCount() > 0 && o->child(0)->activeSelf();
}

bool BrickSeeker::stillAhead(const Spot& spot, glm::vec2 at, glm::vec2 facing) const {
    return visible(spot) && !contested(spot) && glm::dot(spot.at - at, facing) >= kNearest;
}

std::optional<float> BrickSeeker::cost(const Spot& spot, glm::vec2 at, glm::vec2 facing,
                                       float ahead, float edge) const {
    if (!visible(spot) || contested(spot)) return std::nullopt;
    float forward = glm::dot(spot.at - at, facing);
    if (forward < kNearest || forward > model_.lookAhead) return std::nullopt;
    float off = std::abs(spot.at.x - lineX(spot.at.y));
    if (off > kSideReach || spot.at.y > edge - kEdgeRoom - kEdgeRoomPerUnit * off) {
        return std::nullopt;
    }
    // It lines up with the brick's column on the way.
    float aside = std::abs(spot.at.x - at.x);
    if (forward < ahead * kLineUpShare * std::log(std::max(1.0f, aside / kReach)))
        return std::nullopt;
    // It keeps to the column of the brick it went for last, while that column has bricks.
    return forward + kAsideCost * std::abs(spot.at.x - column_);
}

std::optional<glm::vec2> BrickSeeker::target(glm::vec2 at, float headingDegrees, float speed,
                                             float ahead, int carried) {
    if (!looked_) lookAlongRoute();
    if (at.y >= finishZ_) return std::nullopt;
    std::size_t gap = 0;
    while (gap < gaps_.size() && gaps_[gap].z1 <= at.y) ++gap;
    // Over the water it bridges along its heading.
    if (gap < gaps_.size() && at.y >= gaps_[gap].z0) return std::nullopt;
    if (gap != judgedGap_) {
        judgedGap_ = gap;
        wanted_ = judge(gap, speed);
        chosen_ = -1;
        column_ = lineX(at.y);
    }
    if (carried >= wanted_) return std::nullopt;
    float edge = gap < gaps_.size() ? gaps_[gap].z0 : finishZ_;
    lookAtRivals();
    glm::vec2 facing = facingOf(headingDegrees);
    // It keeps to the brick it chose until it is by or gone.
    if (chosen_ >= 0 && stillAhead(spots_[chosen_], at, facing)) {
        return spots_[chosen_].at;
    }
    chosen_ = -1;
    float best = 0.0f;
    auto first = std::lower_bound(spots_.begin(), spots_.end(), at.y,
                                  [](const Spot& s, float z) { return s.at.y < z; });
    for (auto it = first; it != spots_.end() && it->at.y <= at.y + model_.lookAhead; ++it) {
        std::optional<float> c = cost(*it, at, facing, ahead, edge);
        if (c && (chosen_ < 0 || *c < best)) {
            best = *c;
            chosen_ = static_cast<int>(it - spots_.begin());
        }
    }
    if (chosen_ < 0) return std::nullopt;
    column_ = spots_[chosen_].at.x;
    return spots_[chosen_].at;
}

// Where the rivals still racing are now: a brick a rival runs up to is one it will take.
void BrickSeeker::lookAtRivals() {
    if (rivals_.empty()) {
        rt_.findFirst(
            [this](SceneObject& o) {
                if (o.getComponent<aiScript>()) rivals_.emplace_back(&o);
                return false;
            },
            false);
    }
    rivalsAt_.clear();
    for (const ObjectRef& r : rivals_) {
        SceneObject* o = r.get();
        if (!o || !o->getComponent<aiScript>()) continue;
        glm::vec3 p = std::as_const(*o).transform().position();
        rivalsAt_.push_back({p.x, p.z});
    }
}

bool BrickSeeker::contested(const Spot& spot) const {
    return std::any_of(rivalsAt_.begin(), rivalsAt_.end(), [&](glm::vec2 r) {
        float ahead = spot.at.y - r.y;
        return ahead > 0.0f && ahead < kRivalReach && std::abs(spot.at.x - r.x) < kRivalSide;
    });
}

}  // namespace pw
