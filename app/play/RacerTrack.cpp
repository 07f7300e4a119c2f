#include "app/play/RacerTrack.h"

#include "race/PlayerScript.h"
#include "race/aiScript.h"

namespace pw {
namespace {

// A run of pickups or planks is told once the stack has not changed for this long.
constexpr double kQuietSeconds = 0.75;
// Racers run with their centre about 1 above the course; below this one falls, above the
// other it stands again.
constexpr float kFallHeight = 0.3f;
constexpr float kStandHeight = 0.8f;

std::string bricks(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

RacerTrack::RacerTrack(SceneObject& racer, Slider* bar)
    : name_(racer.name()), racer_(&racer), bar_(bar) {
    if (auto* runner = racer.getComponent<PlayerScript>()) {
        isPlayer_ = true;
        holder_ = runner->_CollectBrickPos;
    } else if (auto* ai = racer.getComponent<aiScript>()) {
        holder_ = ai->_CollectBrickPos;
    }
    if (SceneObject* holder = holder_.get()) bricks_ = static_cast<int>(holder->childCount());
}

void RacerTrack::update(double now, const Emit& emit) {
    SceneObject* racer = racer_.get();
    if (!racer) return;
    // A stopped AI racer's bricks fly off but stay on its holder: nothing more to count.
    SceneObject* holder = holder_.get();
    if (holder && !(arrived() && !isPlayer_))
        count(static_cast<int>(holder->childCount()), now, emit);
    watchHeight(emit);
    if (place_ > 0 || state_ == "drowned" || state_ == "lost") return;
    bool started = false;
    if (auto* runner = racer->getComponent<PlayerScript>()) started = runner->hasStarted();
    if (auto* ai = racer->getComponent<aiScript>()) started = ai->hasStarted();
    if (falling_) {
        state_ = "falling";
    } else if (started) {
        state_ = "running";
    }
}

void RacerTrack::count(int now_bricks, double now, const Emit& emit) {
    if (now_bricks > bricks_) {
        if (laid_ > 0) flush(emit);
        picked_ += now_bricks - bricks_;
        lastChange_ = now;
    } else if (now_bricks < bricks_) {
        if (picked_ > 0) flush(emit);
        laid_ += bricks_ - now_bricks;
        lastChange_ = now;
    } else if ((picked_ > 0 || laid_ > 0) && now - lastChange_ >= kQuietSeconds) {
        bricks_ = now_bricks;
        flush(emit);
    }
    bricks_ = now_bricks;
}

void RacerTrack::flush(const Emit& emit) {
    const std::string carries = " (carries " + std::to_string(bricks_) + ")";
    if (picked_ > 0) emit(name_ + " picks up " + bricks(picked_, "brick", "bricks") + carries);
    if (laid_ > 0) emit(name_ + " lays " + bricks(laid_, "plank", "planks") + carries);
    picked_ = laid_ = 0;
}

// Past the finish line the runner drops onto the finish blocks on purpose: no fall to tell.
void RacerTrack::watchHeight(const Emit& emit) {
    float y = racer_->transform().position().y;
    if (!falling_ && y < kFallHeight) {
        falling_ = true;
        flush(emit);
        if (place_ == 0) emit(name_ + " falls into the water");
    } else if (falling_ && y > kStandHeight) {
        falling_ = false;
        if (!isPlayer_ && place_ == 0) emit(name_ + " is back on its route");
    }
}

void RacerTrack::arrive(int place) {
    place_ = place;
    static const char* kPlaces[] = {"1st", "2nd", "3rd"};
    state_ = place <= 3 ? kPlaces[place - 1] : std::to_string(place) + "th";
}

bool RacerTrack::aiStopped() const {
    SceneObject* racer = racer_.get();
    return !isPlayer_ && racer && !racer->getComponent<aiScript>();
}

RacerLine RacerTrack::line() const {
    Slider* bar = bar_.get();
    return {name_, bar ? bar->value() : 0.0f, bricks_, state_};
}

}  // namespace pw
