/*
 * Plays an ad network in the game's own process: host calls become changes to sets of loaded and
 * visible units, and the replies wait in a queue ordered by due time. Only advance moves the clock
 * and hands messages to the bridge, so a call or an answer merely queues its result. A show passes
 * three gates in turn, loaded, not refused, not drawn to fail, before it goes up. From there the
 * ending is either queued at once or, with a screen, left to answer and close.
 */
#include "host/SimHost.h"

#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/assets/JsonInput.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"

namespace pw {
namespace {

// The bridge's object, which every event message names.
constexpr const char* kBridgeObject = "SDKManager";
// Frame durations add up with rounding; an answer due within this much counts as due.
constexpr double kDueSlack = 1e-9;
// The end time of a full-screen advert while a person decides: no clock value reaches it, so other
// full-screen shows stay refused until fullScreenDown replaces it.
constexpr double kForever = std::numeric_limits<double>::infinity();

// The waterfall settings of the network's one app: a placement id per kind, one app key.
std::string waterfallSetting(int selector, int kind) {
    if (kind != 1 && kind != 2 && kind != 4) return "";
    if (selector == 0) return "b65e1c0a4f2d0" + std::to_string(kind);
    if (selector == 1) return "a65e1c09b7f3e0";
    return "";
}

// The event record as the network writes it: type, param, msg, all strings.
std::string eventText(const char* code, int slot, const std::string& msg) {
    nlohmann::ordered_json record = {{"type", code}, {"param", std::to_string(slot)}, {"msg", msg}};
    return record.dump();
}

bool isFullScreen(SimUnit unit) {
    return shapeOf(unit) != SimShape::Stays;
}

}  // namespace

void SimHost::setFailureRate(double rate) {
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // rejected too.
    if (!(rate >= 0.0 && rate <= 1.0)) {
        throw std::invalid_argument("sim host: failure rate " + nlohmann::json(rate).dump() +
                                    " is outside 0..1");
    }
    failureRate_ = rate;
}

void SimHost::configure(const nlohmann::json& launchOptions) {
    auto sim = launchOptions.find("sim");
    if (sim == launchOptions.end()) return;
    if (!sim->is_object()) throw std::invalid_argument("launch option 'sim' must be an object");
    for (const auto& [member, value] : sim->items()) {
        if (member != "failureRate") {
            throw std::invalid_argument("launch option 'sim': unknown member " + quote(member));
        }
        if (!value.is_number()) {
            throw std::invalid_argument("launch option 'sim': 'failureRate' must be a number");
        }
        setFailureRate(value.get<double>());
    }
}

void SimHost::setScreen(SimAdScreen* screen) {
    screen_ = screen;
    onScreen_.clear();
    // Without this, an advert waiting for a person would keep its infinite end time and block
    // later full-screen shows once its screen is gone.
    if (fullScreen_) fullScreenDown(*fullScreen_);
}

void SimHost::answer(const SimAdvert& advert, SimAnswer answer) {
    // The set compares unit and slot only, so the caller's shape is ignored and the stored one
    // decides whether a reward is due.
    auto shown = onScreen_.find(advert);
    if (shown == onScreen_.end()) return;
    const char* code = eventCode(advert.unit);
    if (answer == SimAnswer::Watched) {
        if (shown->shape != SimShape::Rewards) return;
        send(0.0, "onAdComplete", code, advert.slot, "reward granted");
    } else {
        onScreen_.erase(shown);
        up_.erase({advert.unit, advert.slot});
        fullScreenDown({advert.unit, advert.slot});
        send(0.0, "onAdClose", code, advert.slot, "closed");
    }
    answered.raise(advert, answer);
}

void SimHost::call(const std::string& method, const HostArgs& args) {
    std::optional<SimMethod> what = findSimMethod(method);
    if (!what) {
        log_.write("sim host: unknown method " + method + " ignored");
        return;
    }
    // Must come before the slot is read: these methods have slot index -1, which the cast would
    // turn into a huge index.
    if (what->role == SimRole::Other) return;
    std::optional<int> slot = intArgument(args, static_cast<std::size_t>(what->slotArg));
    if (!slot) {
        log_.write("sim host: " + method + " ignored, argument " +
                   std::to_string(what->slotArg + 1) + " is not a slot number");
        return;
    }
    switch (what->role) {
        case SimRole::Init:
            init(what->unit, *slot);
            break;
        case SimRole::Show:
            show(what->unit, *slot);
            break;
        case SimRole::Close:
            close(what->unit, *slot);
            break;
        case SimRole::Other:
            break;
    }
}

std::string SimHost::callString(const std::string& method, const HostArgs& args) {
    if (method != "getWaterFallSetting") return "";
    std::optional<int> selector = intArgument(args, 0);
    std::optional<int> kind = intArgument(args, 1);
    if (!selector || !kind) return "";
    return waterfallSetting(*selector, *kind);
}

void SimHost::advance(double realSeconds, HostBridge& bridge) {
    clock_ += realSeconds;
    // Counted from 0, ten frames of 0.1 add up to just under 1.0; the slack still makes a message
    // due at 1.0 go out on the tenth.
    while (!pending_.empty() && pending_.begin()->first <= clock_ + kDueSlack) {
        // The message leaves the queue before it is posted, so a call that comes back here during
        // the post can add to the queue without disturbing the loop.
        HostMessage message = std::move(pending_.extract(pending_.begin()).mapped());
        log_.write("sim host: " + message.method + " " + message.arg.value_or(""));
        bridge.postMessage(std::move(message));
    }
}

// A unit is loaded from its init on; a rewarded one says so.
void SimHost::init(SimUnit unit, int slot) {
    loaded_.insert({unit, slot});
    if (shapeOf(unit) == SimShape::Rewards) {
        send(delays_.ready, "onAdReady", kRewardReadyCode, slot, "loaded");
    }
}

void SimHost::show(SimUnit unit, int slot) {
    const char* code = eventCode(unit);
    if (!loaded_.count({unit, slot})) {
        send(delays_.failed, "onAdFailed", code, slot, "not loaded");
        return;
    }
    // Asked before the failure draw, so a refused show uses up no random number.
    if (const char* why = refusal(unit)) {
        send(delays_.refused, "onAdFailed", code, slot, why);
        return;
    }
    if (drawFailure()) {
        send(delays_.failed, "onAdFailed", code, slot, "no fill");
        return;
    }
    send(delays_.shown, "onAdShow", code, slot, "shown");
    if (isFullScreen(unit)) {
        fullScreen_ = Unit{unit, slot};
        // At clock 10 without a screen, a rewarded video is down at 12.0 and an interstitial at
        // 11.5, matching the close messages queued below.
        fullScreenDownAt_ = screen_                              ? kForever
                            : shapeOf(unit) == SimShape::Rewards ? clock_ + delays_.watched
                                                                 : clock_ + delays_.closed;
    }
    if (screen_) {
        SimAdvert advert{unit, slot, shapeOf(unit)};
        if (advert.shape == SimShape::Stays) up_.insert({unit, slot});
        onScreen_.insert(advert);
        // The advert is recorded before the screen hears of it, so an answer given during present
        // finds it.
        screen_->present(advert);
        return;
    }
    switch (shapeOf(unit)) {
        case SimShape::Stays:
            up_.insert({unit, slot});
            break;
        case SimShape::Closes:
            send(delays_.closed, "onAdClose", code, slot, "closed");
            break;
        case SimShape::Rewards:
            // Both are due at the same moment and go out in the order queued, so the reward comes
            // before the close.
            send(delays_.watched, "onAdComplete", code, slot, "reward granted");
            send(delays_.watched, "onAdClose", code, slot, "closed");
            break;
    }
}

// Only an advert that is up can be taken down; interstitials close by themselves (or, on a
// screen, when the SDK or the person closes them).
void SimHost::close(SimUnit unit, int slot) {
    bool wasUp = up_.erase({unit, slot}) > 0;
    SimAdvert advert{unit, slot, shapeOf(unit)};
    if (screen_ && onScreen_.erase(advert)) {
        screen_->withdraw(advert);
        wasUp = true;
    }
    if (wasUp) {
        fullScreenDown({unit, slot});
        send(delays_.shown, "onAdClose", eventCode(unit), slot, "closed");
    }
}

const char* SimHost::refusal(SimUnit unit) const {
    if (!isFullScreen(unit) || !fullScreen_) return nullptr;
    if (clock_ < fullScreenDownAt_ - kDueSlack) return "another advert is showing";
    // After a video that came down at 12, an interstitial is refused until 42, while another
    // rewarded video may go up from 12 on.
    bool paced = shapeOf(unit) == SimShape::Closes &&
                 clock_ < fullScreenDownAt_ + kPacingSeconds - kDueSlack;
    return paced ? "too soon after the last advert" : nullptr;
}

void SimHost::fullScreenDown(const Unit& unit) {
    // Only moves the end earlier: for an advert already down the time stays, so the pacing does
    // not start again.
    if (fullScreen_ == unit && fullScreenDownAt_ > clock_) fullScreenDownAt_ = clock_;
}

bool SimHost::drawFailure() {
    // Rates 0 and 1 are settled without a draw, which leaves the shared seeded sequence where it
    // was.
    if (failureRate_ <= 0.0) return false;
    if (failureRate_ >= 1.0) return true;
    return random_.value() < failureRate_;
}

void SimHost::send(double delay, const std::string& method, const char* code, int slot,
                   const std::string& msg) {
    pending_.emplace(clock_ + delay,
                     HostMessage{kBridgeObject, method, eventText(code, slot, msg)});
}

}  // namespace pw
