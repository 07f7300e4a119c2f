#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/JsonInput.h"

namespace pw {

// What became of an advert request.
enum class Verdict {
    Waiting,    // on its delay, or sent and not yet answered
    Shown,      // the host was asked to show it (see the answer for how it went)
    TakenDown,  // a close request that reached the host
    HeldBack,   // a gate of the SDK kept it back
    Refused,    // the host had nothing loaded for it
    Failed,     // the host answered with an error
    Swallowed,  // the SDK's rules drop it without a word
    AdsOff,     // channel NONE: nothing is shown
    NoData,     // the channel has no placement for the key
};

// How the reward of a rewarded request ended.
enum class Reward { None, Granted, NoCallback, Refused, Lost };

// One request of a placement, from the game, the automatic re-request or banner management,
// with everything the trace tells of it afterwards.
struct AdRequest {
    std::string key;
    std::string kind;  // the record's kind, empty without data
    std::optional<int> slot;
    std::uint64_t frame = 0;
    double t = 0.0;
    std::string by;  // game, refresh, scene, banner, banner timer
    bool close = false;
    Verdict verdict = Verdict::Waiting;
    // The gate and its figure, the host's error, or the rule that swallowed it.
    std::string why;
    int delay = 0;
    // Things that came with or after it, in order ("starts the 30 s cool-down", ...).
    std::vector<std::string> notes;

    // From its dispatch on.
    std::optional<std::uint64_t> sentFrame;
    double sentT = 0.0;
    std::string call;         // the bridge operation
    bool fullScreen = false;  // a video or an interstitial, which the host answers
    bool refresh = false;     // a banner show for a banner already up
    bool hostCalled = false;  // a host activity received the call
    bool paused = false;
    std::optional<double> resumedT;
    // The host's answers.
    int shows = 0, clicks = 0, closes = 0, completions = 0;
    std::optional<std::uint64_t> endFrame;  // first close, completion or failure
    double endT = 0.0;
    bool endedInFailure = false;
    Reward reward = Reward::None;
    std::optional<double> rewardT;
    bool failureReachedGame = false;

    bool answered() const { return endFrame.has_value(); }
    // Went up on screen as far as the trace tells: sent to a host that did not refuse it.
    bool wentUp() const { return sentFrame && hostCalled && !endedInFailure; }
};

// A moment of the banner strip: which banner became current or was taken down, or a refresh.
struct BannerMoment {
    std::uint64_t frame = 0;
    double t = 0.0;
    std::string key;
    std::string what;  // "current", "hidden", "refreshed", "put up", "closed by the host", ...
    std::string detail;
};

// An integration mistake or an SDK fault, at a frame, for a placement.
struct ReviewWarning {
    std::uint64_t frame = 0;
    std::string key;
    std::string text;
};

// The advert decisions of a trace, fed one event at a time: every request of every placement
// with its gate and outcome, the host's answers, pauses and rewards, the banners, and the
// warnings they call for.
class AdLedger {
  public:
    // How long a host may take to answer a full-screen advert before it counts as never back.
    static constexpr double kAnswerWait = 60.0;
    // The least time between an interstitial and the full-screen advert before it.
    static constexpr double kInterstitialGap = 30.0;

    // Takes the next event of the trace; throws TraceFault for a member it cannot read.
    void take(const Json& event);

    const std::vector<AdRequest>& requests() const { return requests_; }
    const std::vector<BannerMoment>& banners() const { return banners_; }
    // The placement keys in order of their first request.
    const std::vector<std::string>& keys() const { return keys_; }
    std::uint64_t lastFrame() const { return frame_; }
    double lastTime() const { return t_; }
    std::size_t events() const { return events_; }
    const std::string& channel() const { return channel_; }

    // Time passes without events (a live game between its events).
    void advanceTo(std::uint64_t frame, double t);
    // The trace has ended: a game still frozen at its end stays frozen.
    void finish();

    // Every warning so far, by frame. An advert still waiting for its answer kAnswerWait after
    // it was sent never came back.
    std::vector<ReviewWarning> warnings() const;

  private:
    void onHostCall(const Json& e);
    void onRequest(const Json& e);
    void onDispatch(const Json& e);
    void sent(AdRequest& r, const Json& e);
    void onBanner(const Json& e);
    void onMessage(const Json& e);
    void onShowMessage(int slot);
    void onClose(int slot, const std::string& type, const Json& e);
    void onFailure(int slot, const std::string& type, const Json& e);
    void onCompletion(int slot);
    void takeDown(const std::string& key);
    void moment(const std::string& key, std::string what, std::string detail = {});
    void onOutcome(const Json& e);
    void onTimeScale(const Json& e);
    void watchFreeze();
    void warnFrozen();

    AdRequest& add(AdRequest r);
    // The oldest full-screen request on the slot still waiting for its answer, or null.
    AdRequest* open(int slot);
    // The latest request sent to the slot, or null.
    AdRequest* latest(int slot);
    // The banner the host's next show or failure on the slot answers: the oldest sent that has
    // no answer yet (the host answers in order), else the latest request sent to the slot.
    AdRequest* bannerAnswered(int slot);
    void end(AdRequest& r, bool failure);
    void warn(std::uint64_t frame, const std::string& key, std::string text);
    bool nothingLoaded(const AdRequest& r) const;
    std::size_t upCount() const;

    std::vector<AdRequest> requests_;
    std::vector<BannerMoment> banners_;
    std::vector<std::string> keys_;
    std::vector<ReviewWarning> warnings_;
    // Requests that passed their gates, per key, waiting for their dispatch.
    std::map<std::string, std::deque<std::size_t>> pending_;
    // Full-screen requests sent, per slot, waiting for their answer.
    std::map<int, std::deque<std::size_t>> unanswered_;
    std::map<int, std::size_t> latest_;
    // Banners sent to the host, per slot, waiting for it to report them shown.
    std::map<int, std::deque<std::size_t>> bannersDue_;
    std::map<int, std::size_t> completedLast_;
    std::set<int> initialised_, ready_, bannersUp_;
    // Frame durations are taken as this until the trace shows its own.
    static constexpr double kAssumedFrame = 1.0 / 60.0;
    static constexpr std::uint64_t kFramesForRate = 60;

    std::uint64_t frame_ = 0;
    double t_ = 0.0;
    // The last event that carried its time.
    std::uint64_t timedFrame_ = 0;
    double timedT_ = 0.0;
    std::size_t events_ = 0;
    std::string channel_;
    bool lastWasHostCall_ = false;
    // The pause: the SDK's hold, the time scale, and a freeze being watched.
    std::optional<std::size_t> pausedBy_;
    double timeScale_ = 1.0;
    bool zeroBySdk_ = false;
    std::optional<std::uint64_t> freezeSince_;
    std::string freezeKey_;
    std::string lastEndedKey_;
    std::optional<std::size_t> lastFailed_;
    bool freezeWarned_ = false;
    bool finished_ = false;
};

}  // namespace pw
