#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Signal.h"
#include "engine/host/HostActivity.h"
#include "engine/host/HostBridge.h"
#include "host/SimAdScreen.h"
#include "host/SimAdUnits.h"

namespace pw {

class Log;
class Random;

// An in-process ad network in place of the host activity. It takes every host method and
// answers with the event messages a network sends to "SDKManager", a moment later in real time:
// a rewarded unit reports itself ready after its init; a shown rewarded video is watched to the
// end and pays, an interstitial closes by itself, a banner stays up until it is closed. A show
// of a unit that was never initialised fails, and so does a show drawn to fail by the failure
// rate. Every message it sends is written to the log.
//
// One full-screen advert (a video or an interstitial) is up at a time: a show of another while
// one is up fails at once, and so does an interstitial within kPacingSeconds after a
// full-screen advert closed, so that a player is not handed one advert straight after another.
// Rewarded videos, which the player asks for, are not paced.
//
// With a screen, a shown advert goes up there instead and ends only as the person answers: a
// rewarded video pays when watched to its end, and any advert closes when closed or skipped.
class SimHost : public HostActivity {
  public:
    // Seconds of real time from a call to each answer.
    struct Delays {
        double ready = 1.0;    // init of a rewarded unit -> onAdReady
        double shown = 0.5;    // show -> onAdShow; close of a banner that is up -> onAdClose
        double closed = 1.5;   // show of an interstitial -> onAdClose
        double watched = 2.0;  // show of a rewarded video -> onAdComplete, then onAdClose
        double failed = 1.0;   // show -> onAdFailed
        double refused = 0.1;  // show refused (another advert up, pacing) -> onAdFailed
    };
    static constexpr double kPacingSeconds = 30.0;

    // Draws for the failure rate come from the runtime's seeded numbers, so runs repeat.
    SimHost(Random& random, Log& log) : random_(random), log_(log) {}

    // The share of shows that fail, 0 to 1; throws std::invalid_argument outside that range.
    void setFailureRate(double rate);
    double failureRate() const { return failureRate_; }
    // Applies the launch option "sim", e.g. {"sim": {"failureRate": 0.25}}, when present;
    // throws std::invalid_argument naming a bad member.
    void configure(const nlohmann::json& launchOptions);

    const Delays& delays() const { return delays_; }

    // Where adverts are shown to a person; null (the default) to answer by themselves.
    void setScreen(SimAdScreen* screen);
    // The person's answer to an advert on the screen; ignored for one that is not up there.
    void answer(const SimAdvert& advert, SimAnswer answer);
    // Told of each answer that took effect: a rewarded video watched, an advert closed.
    Signal<const SimAdvert&, SimAnswer> answered;

    void call(const std::string& method, const HostArgs& args) override;
    // Answers "getWaterFallSetting" (selector 0: ad id, 1: open id; kind 1 banner,
    // 2 interstitial, 4 rewarded video); "" for anything else.
    std::string callString(const std::string& method, const HostArgs& args) override;
    void advance(double realSeconds, HostBridge& bridge) override;

  private:
    using Unit = std::pair<SimUnit, int>;

    void init(SimUnit unit, int slot);
    void show(SimUnit unit, int slot);
    void close(SimUnit unit, int slot);
    // Why a show of that kind is refused now, or null when it may go up.
    const char* refusal(SimUnit unit) const;
    // The full-screen advert of that unit, if it is the one up, is down from now.
    void fullScreenDown(const Unit& unit);
    bool drawFailure();
    void send(double delay, const std::string& method, const char* code, int slot,
              const std::string& msg);

    Random& random_;
    Log& log_;
    Delays delays_;
    double failureRate_ = 0.0;
    double clock_ = 0.0;
    std::set<Unit> loaded_;
    std::set<Unit> up_;
    // The full-screen advert shown last and when it is (or will be) down; +infinity while it
    // waits for a person's answer on the screen.
    std::optional<Unit> fullScreen_;
    double fullScreenDownAt_ = 0.0;
    SimAdScreen* screen_ = nullptr;
    std::set<SimAdvert> onScreen_;
    // Messages by due time; those due at the same time keep their order.
    std::multimap<double, HostMessage> pending_;
};

}  // namespace pw
