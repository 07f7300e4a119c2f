// The ledger's reading of the trace: requests and their gates, dispatches, banners, the host's
// answers and the SDK's outcome handlers, one event at a time.

#include "app/adreview/AdLedger.h"

#include <algorithm>

#include "app/adreview/AdKinds.h"
#include "app/adreview/TraceEvent.h"

namespace pw {
namespace {

constexpr const char* kChannelLine = "qvr:::current channel:";

std::string frameText(std::uint64_t frame) {
    return "f" + std::to_string(frame);
}

// The request number the first-request lock holds back and the one that passes after it.
std::string lockFigure(const Json& e) {
    int next = 2;
    // An interval of 3 gives "1 of 4". An interval of 0 or none gives "1 of 2", since the request
    // that passes cannot come before the second.
    if (auto interval = member::optionalInt(e, "interval")) next = std::max(2, *interval + 1);
    return "first-request lock: 1 of " + std::to_string(next);
}

// "every 3rd: request 2 of 3": where the request falls in the cycle of interval + 1 requests.
std::string countFigure(int interval, int count) {
    // With interval 2, a count of 2 reads as request 1 of 3, a count of 1 as request 2 and a count
    // of 0 as request 3. A negative count is read as 0, so the figure cannot run past the cycle.
    const int cycle = interval + 1;
    return "every " + ordinal(cycle) + ": request " +
           std::to_string(interval - std::max(count, 0) + 1) + " of " + std::to_string(cycle);
}

// The codes of a native banner's and a native patch's messages.
bool isBannerType(const std::string& type) {
    return type == "60" || type == "80";
}

}  // namespace

// The clock is set before the event is handed on, because the handlers stamp what they record with
// frame_ and t_. The freeze check comes last, so that it sees the adverts and the time scale as
// this event left them.
void AdLedger::take(const Json& e) {
    ++events_;
    frame_ = member::frame(e);
    if (auto t = member::optionalNumber(e, "t")) {
        t_ = timedT_ = *t;
        timedFrame_ = frame_;
    } else if (frame_ > timedFrame_) {
        // Events without a time of their own: at the frame rate seen so far.
        // Times are written to the millisecond, so a rate needs a second of frames behind it.
        const double perFrame = timedFrame_ >= kFramesForRate
                                    ? timedT_ / static_cast<double>(timedFrame_)
                                    : kAssumedFrame;
        // With enough frames for a rate, a last written time of 10 s at frame 600 gives 1/60 s a
        // frame, so an event at frame 630 is put at 10.5 s. timedT_ and timedFrame_ stay at the
        // last written time, so one estimate is not built on another.
        t_ = timedT_ + static_cast<double>(frame_ - timedFrame_) * perFrame;
    }
    const std::string ev = member::text(e, "ev");
    if (ev == "host") {
        onHostCall(e);
    } else if (ev == "ad_request") {
        onRequest(e);
    } else if (ev == "ad_dispatch") {
        onDispatch(e);
    } else if (ev == "ad_banner") {
        onBanner(e);
    } else if (ev == "host_message") {
        onMessage(e);
    } else if (ev == "ad_outcome") {
        onOutcome(e);
    } else if (ev == "timescale") {
        onTimeScale(e);
    } else if (ev == "log") {
        const std::string line = member::text(e, "text");
        if (line.rfind(kChannelLine, 0) == 0)
            channel_ = line.substr(std::string(kChannelLine).size());
    }
    // Set after the handlers, so that sent() still sees whether the event just before the dispatch
    // was a host call. Any other event in between clears it.
    lastWasHostCall_ = ev == "host";
    watchFreeze();
}

// freezeSince_ must hold a frame, which both callers make sure of. The flag set here limits a
// freeze to one warning until watchFreeze finds that it has ended.
void AdLedger::warnFrozen() {
    warn(*freezeSince_, freezeKey_,
         "the time scale stayed at 0 with no advert up: the game is frozen from " +
             frameText(*freezeSince_));
    freezeWarned_ = true;
}

// Moves the clock without an event, so that a freeze is noticed while the trace is silent. Taking
// the larger values keeps the clock from running back when the caller is behind the last event.
void AdLedger::advanceTo(std::uint64_t frame, double t) {
    frame_ = std::max(frame_, frame);
    t_ = std::max(t_, t);
    watchFreeze();
}

void AdLedger::finish() {
    finished_ = true;
    // watchFreeze waits for a later frame before it warns, so a freeze that began in the last
    // frame is still unreported here.
    if (freezeSince_ && !freezeWarned_) {
        warnFrozen();
    }
}

// The reference holds only until the next add, since a growing vector may move its elements.
// Whatever must outlast that, such as the waiting queues and pausedBy_, keeps an index instead.
// keys_ lists each key once, in order of first appearance.
AdRequest& AdLedger::add(AdRequest r) {
    if (std::find(keys_.begin(), keys_.end(), r.key) == keys_.end()) keys_.push_back(r.key);
    requests_.push_back(std::move(r));
    return requests_.back();
}

void AdLedger::warn(std::uint64_t frame, const std::string& key, std::string text) {
    warnings_.push_back({frame, key, std::move(text)});
}

void AdLedger::moment(const std::string& key, std::string what, std::string detail) {
    banners_.push_back({frame_, t_, key, std::move(what), std::move(detail)});
}

// The slots the host was asked to initialise (the slot is the third argument of every init).
void AdLedger::onHostCall(const Json& e) {
    const std::string method = member::text(e, "method");
    auto args = e.find("args");
    if (method.rfind("init", 0) != 0 || args == e.end() || !args->is_array()) return;
    if (args->size() == 4) {
        // nothingLoaded later uses this set to tell a slot that was never set up from an advert
        // that failed for another reason.
        if (auto slot = integerIn<int>((*args)[2])) initialised_.insert(*slot);
    }
}

// Requests that were held back or could not be served get their verdict here. Those that passed,
// and closes, are queued in pending_ until their dispatch event settles them.
void AdLedger::onRequest(const Json& e) {
    AdRequest r;
    r.key = member::text(e, "key");
    r.kind = member::optionalText(e, "kind").value_or("");
    r.slot = member::optionalInt(e, "slot");
    r.frame = frame_;
    r.t = t_;
    r.by = member::optionalText(e, "by").value_or("game");
    const std::string result = member::text(e, "result");
    if (result == "ads off") {
        r.verdict = Verdict::AdsOff;
        r.why = member::flag(e, "ok") ? "channel NONE, the success callback ran at once"
                                      : "channel NONE, nothing is shown";
    } else if (result == "no record") {
        r.verdict = Verdict::NoData;
        r.why = "the channel has no placement data for this key";
        warn(frame_, r.key,
             "placement \"" + r.key + "\" requested, but the channel has no data for it");
    } else if (result == "copy failed") {
        r.verdict = Verdict::Failed;
        r.why = "the SDK could not make its working copy of the record";
    } else if (result == "first-request lock") {
        r.verdict = Verdict::HeldBack;
        r.why = lockFigure(e);
        if (auto cd = member::optionalInt(e, "cooldown")) {
            r.notes.push_back("starts the " + seconds(*cd) + " cool-down");
        }
    } else if (result == "every n-th") {
        r.verdict = Verdict::HeldBack;
        r.why = countFigure(member::optionalInt(e, "interval").value_or(0),
                            member::optionalInt(e, "count").value_or(0));
    } else if (result == "passed" || result == "close") {
        r.close = result == "close";
        r.delay = member::optionalInt(e, "delay").value_or(0);
        if (auto interval = member::optionalInt(e, "interval")) {
            auto count = member::optionalInt(e, "count");
            r.why = count ? countFigure(*interval, *count)
                          : "every " + ordinal(*interval + 1) +
                                ": the first request passes and starts the count";
        }
        if (r.delay > 0) r.notes.push_back("waits " + seconds(r.delay) + " of game time");
        // The row is appended at the end of this method, so the present size is the index it will
        // have.
        pending_[r.key].push_back(requests_.size());
    } else {
        // Thrown before the row is added, so an unknown result leaves no half-filled request
        // behind.
        throw TraceFault("member 'result' is not a request's result: '" + result + "'");
    }
    add(std::move(r));
}

// Joins a dispatch to the oldest waiting request of its key, so two requests for one key are
// matched in the order they were made. A dispatch not made by a request, or with none waiting,
// gets a row of its own whose request time is the dispatch time.
void AdLedger::onDispatch(const Json& e) {
    const std::string by = member::text(e, "by");
    const std::string result = member::text(e, "result");
    const std::string key = member::optionalText(e, "key").value_or("");
    std::deque<std::size_t>& waiting = pending_[key];
    AdRequest* r = nullptr;
    if (by == "request" && !waiting.empty()) {
        r = &requests_[waiting.front()];
        waiting.pop_front();
    } else {
        AdRequest made;
        made.key = key;
        made.frame = frame_;
        made.t = t_;
        made.by = by;
        r = &add(std::move(made));
    }
    if (auto kind = member::optionalText(e, "kind")) r->kind = *kind;
    if (auto slot = member::optionalInt(e, "slot")) r->slot = slot;
    // Either event can mark the row as a close, and a dispatch without the member does not undo
    // what the request said.
    r->close = r->close || member::flag(e, "close");
    if (result == "lost") {
        r->verdict = Verdict::Failed;
        r->why = "the record was gone at its dispatch";
    } else if (result == "cool-down") {
        r->verdict = Verdict::HeldBack;
        // The count let it through; the cool-down held it.
        if (!r->why.empty()) r->notes.insert(r->notes.begin(), r->why);
        r->why = "cool-down: " + seconds(member::optionalNumber(e, "left").value_or(0.0)) + " of " +
                 seconds(member::optionalInt(e, "of").value_or(0)) + " left";
    } else if (result == "sent") {
        sent(*r, e);
    } else {
        throw TraceFault("member 'result' is not a dispatch's result: '" + result + "'");
    }
}

void AdLedger::sent(AdRequest& r, const Json& e) {
    // Worked out from the address, so r must be an element of requests_. No row is added in this
    // method, which keeps r valid to its end.
    const std::size_t index = static_cast<std::size_t>(&r - requests_.data());
    r.sentFrame = frame_;
    r.sentT = t_;
    if (auto cd = member::optionalInt(e, "cooldown")) {
        r.notes.push_back(
            "starts the " + seconds(*cd) + " cool-down" +
            (member::flag(e, "cooldownOff") ? ", its last: the cool-down is off now" : ""));
    }
    // An absent member leaves no trace, while one that is present and false earns a note, so the
    // two are kept apart.
    if (e.contains("pause")) {
        if (member::flag(e, "pause")) {
            r.paused = true;
            // Kept until an interstitial's close resumes the game. Meanwhile watchFreeze takes the
            // SDK to be holding the time scale.
            pausedBy_ = index;
        } else {
            r.notes.push_back("not paused: this kind has no close event to resume the game");
        }
    }
    if (auto stops = member::optionalText(e, "stops")) {
        r.notes.push_back("stops the automatic re-requests of \"" + *stops + "\"");
    }
    std::optional<std::string> call = member::optionalText(e, "call");
    if (!call) {
        // Returning here leaves latest_ untouched, so later host messages for the slot are not
        // credited to a request that never became a call.
        r.verdict = Verdict::Swallowed;
        r.why = r.close ? "a close of a " + kindFamily(r.kind) + " does nothing"
                        : "a " + kindFamily(r.kind) + " of kind " + r.kind + " shows nothing";
        return;
    }
    r.call = *call;
    r.hostCalled = lastWasHostCall_;
    if (!r.hostCalled)
        r.notes.push_back("no host activity received it (off Android the test adverts stand in)");
    if (r.slot) latest_[*r.slot] = index;
    if (isTakeDown(r.call)) {
        r.verdict = Verdict::TakenDown;
        if (r.slot) bannersUp_.erase(*r.slot);
        moment(r.key, "taken down", r.call);
        return;
    }
    r.verdict = Verdict::Shown;
    if (coversScreen(r.call)) {
        r.fullScreen = true;
        // Only an advert the host received can be answered. One without a host call is not queued,
        // since it would count as up for good and hide a freeze.
        if (r.hostCalled && r.slot) unanswered_[*r.slot].push_back(index);
    } else if (isBannerShow(r.call) && r.slot) {
        // Has to be read before the insert below, after which the slot is always in the set.
        r.refresh = bannersUp_.count(*r.slot) > 0;
        bannersUp_.insert(*r.slot);
        if (r.hostCalled) bannersDue_[*r.slot].push_back(index);
        std::string detail = r.call + " slot " + std::to_string(*r.slot) + ", by " + r.by;
        // Names every full-screen advert still unanswered, on whatever slot, because the banner
        // went up beneath it. Rows get into this map only after sentFrame is set, so it can be
        // read without a check.
        for (const auto& [slot, waiting] : unanswered_) {
            for (std::size_t i : waiting) {
                detail += ", under the " + advertWords(requests_[i].call) + " of \"" +
                          requests_[i].key + "\" (" + frameText(*requests_[i].sentFrame) + ")";
            }
        }
        moment(r.key, r.refresh ? "refreshed" : "put up", std::move(detail));
    }
}

// The event names a key but bannersUp_ holds slots, so the newest request of that key with a slot
// supplies it. If there is none, nothing changes.
void AdLedger::takeDown(const std::string& key) {
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
        if (it->key == key && it->slot) {
            bannersUp_.erase(*it->slot);
            return;
        }
    }
}

void AdLedger::onBanner(const Json& e) {
    const std::string key = member::text(e, "key");
    const std::string result = member::text(e, "result");
    const std::string by = member::optionalText(e, "by").value_or("game");
    std::optional<std::string> down = member::optionalText(e, "down");
    // Done whatever the result is, so a banner that is hidden or has no data can still take
    // another one down. A result not listed below adds no moment and does not throw.
    if (down) takeDown(*down);
    const std::string downText = down ? "takes down \"" + *down + "\"" : "";
    if (result == "shown") {
        moment(key, "current",
               by == "scene" ? "its scene loaded" + (down ? "; " + downText : "") : downText);
    } else if (result == "hidden") {
        moment(key, "hidden", downText);
    } else if (result == "off") {
        moment(key, "ignored", "banner management is off: only the pair is kept");
    } else if (result == "no record") {
        moment(key, "ignored", "no placement data");
        warn(frame_, key, "banner \"" + key + "\" asked for, but the channel has no data for it");
    }
}

AdRequest* AdLedger::open(int slot) {
    auto it = unanswered_.find(slot);
    if (it == unanswered_.end() || it->second.empty()) return nullptr;
    // The advert stays in the queue: end() removes it once it is answered, so a show message can
    // look it up without using it up.
    return &requests_[it->second.front()];
}

// Uses up the oldest banner awaiting an answer on the slot, so it must be called once for one
// answer. Two refreshes sent in a row are thus answered in order. With none waiting, the answer
// goes to the last call sent for the slot, or to nothing if there was none.
AdRequest* AdLedger::bannerAnswered(int slot) {
    auto it = bannersDue_.find(slot);
    if (it == bannersDue_.end() || it->second.empty()) return latest(slot);
    AdRequest* r = &requests_[it->second.front()];
    it->second.pop_front();
    return r;
}

AdRequest* AdLedger::latest(int slot) {
    auto it = latest_.find(slot);
    return it == latest_.end() ? nullptr : &requests_[it->second];
}

std::size_t AdLedger::upCount() const {
    std::size_t n = 0;
    for (const auto& [slot, waiting] : unanswered_) n += waiting.size();
    return n;
}

// The first answer ends a full-screen advert: its close, its completion or its failure.
void AdLedger::end(AdRequest& r, bool failure) {
    r.endFrame = frame_;
    r.endT = t_;
    r.endedInFailure = failure;
    lastEndedKey_ = r.key;
    if (r.slot) {
        std::deque<std::size_t>& waiting = unanswered_[*r.slot];
        // Removes the front of the queue without comparing it with r, so r has to be the request
        // that open() returned for this slot.
        if (!waiting.empty()) waiting.pop_front();
    }
}

void AdLedger::onMessage(const Json& e) {
    const std::string method = member::text(e, "method");
    const std::string type = member::optionalText(e, "type").value_or("");
    auto slot = integerOfText<int>(member::optionalText(e, "param").value_or(""));
    // The slot is all that ties a message to a request, so a message whose param is not a whole
    // number is dropped.
    if (!slot) return;
    if (method == "onAdReady" && type == "40") {
        // Nothing in these methods takes a slot out again, so one report counts for every later
        // advert on it.
        ready_.insert(*slot);
    } else if (method == "onAdShow") {
        onShowMessage(*slot);
    } else if (method == "onAdClick") {
        if (AdRequest* r = latest(*slot)) ++r->clicks;
    } else if (method == "onAdClose") {
        onClose(*slot, type, e);
    } else if (method == "onAdFailed") {
        onFailure(*slot, type, e);
    } else if (method == "onAdComplete" && member::optionalText(e, "raised")) {
        onCompletion(*slot);
    }
}

void AdLedger::onShowMessage(int slot) {
    // A full-screen advert waiting on the slot takes the message ahead of a banner, and it goes on
    // waiting for its end.
    AdRequest* r = open(slot);
    if (!r) r = bannerAnswered(slot);
    if (r) ++r->shows;
}

// A video that completed at frame 900 has already left the queue. If no other advert waits on the
// slot, its close at frame 910 only raises the close count, and the end stays at frame 900.
void AdLedger::onClose(int slot, const std::string& type, const Json& e) {
    AdRequest* last = latest(slot);
    if (isBannerType(type)) {
        bannersUp_.erase(slot);
        if (last) ++last->closes;
        moment(last ? last->key : "slot " + std::to_string(slot), "closed by the host",
               member::optionalText(e, "raised")
                   ? ""
                   : "the SDK swallowed the close: a reward had just completed");
        return;
    }
    if (AdRequest* r = open(slot)) {
        ++r->closes;
        end(*r, false);
        r->notes.push_back("closed " + frameText(frame_) + " after " + seconds(t_ - r->sentT));
    } else if (last) {
        ++last->closes;  // the close after a completed video
    }
}

bool AdLedger::nothingLoaded(const AdRequest& r) const {
    // When the trace holds no initialisation at all, a missing slot proves nothing, hence the test
    // for an empty set. Readiness is asked of rewarded videos alone. r must have a slot, which
    // every request from open() has.
    const bool neverInitialised = !initialised_.empty() && !initialised_.count(*r.slot);
    const bool neverReady = isRewardCall(r.call) && !ready_.count(*r.slot);
    return neverInitialised || neverReady;
}

void AdLedger::onFailure(int slot, const std::string& type, const Json& e) {
    const std::string msg = member::optionalText(e, "msg").value_or("");
    const std::string hostSays = msg.empty() ? "the host gave no reason" : "host: \"" + msg + "\"";
    if (isBannerType(type)) {
        bannersUp_.erase(slot);
        // A banner counts as shown from its dispatch, so a failure reported now replaces that
        // verdict.
        if (AdRequest* failed = bannerAnswered(slot)) {
            failed->verdict = Verdict::Failed;
            failed->why = hostSays;
            moment(failed->key, "failed", hostSays);
        }
        return;
    }
    AdRequest* r = open(slot);
    if (!r) return;
    // Ending the advert first takes it off the queue. r can still be used afterwards, because
    // requests_ itself is not changed in size.
    end(*r, true);
    if (nothingLoaded(*r)) {
        r->verdict = Verdict::Refused;
        // When the slot was neither initialised nor ready, the missing initialisation is the
        // reason given, being the earlier step.
        r->why =
            "nothing loaded: " +
            std::string(!initialised_.count(slot) && !initialised_.empty()
                            ? "slot " + std::to_string(slot) + " was never initialised"
                            : "the host never reported slot " + std::to_string(slot) + " ready") +
            " (" + hostSays + ")";
    } else {
        r->verdict = Verdict::Failed;
        r->why = hostSays;
    }
    r->notes.push_back("answered " + frameText(frame_));
    if (!isRewardCall(r->call)) return;
    // onOutcome uses this index to note on the same row whether the failure callback ran.
    lastFailed_ = static_cast<std::size_t>(r - requests_.data());
    r->rewardT = t_;
    // The raised member tells whether the failure got through to the game; without it the reward
    // is lost and the game hears nothing.
    if (member::optionalText(e, "raised")) {
        r->reward = Reward::Refused;
        r->failureReachedGame = true;
    } else {
        r->reward = Reward::Lost;
        r->notes.push_back(
            "the SDK swallowed the failure: no rewarded video was asked for "
            "through ShowRewardVideo since the last reward");
    }
}

void AdLedger::onCompletion(int slot) {
    AdRequest* r = open(slot);
    if (r && isRewardCall(r->call)) {
        ++r->completions;
        end(*r, false);
        // The row has just left the queue, but the reward's outcome and a repeated completion
        // still have to find it, so it is kept by slot.
        completedLast_[slot] = static_cast<std::size_t>(r - requests_.data());
        return;
    }
    auto last = completedLast_.find(slot);
    if (last == completedLast_.end()) return;
    AdRequest& q = requests_[last->second];
    // Equal to 2 rather than at least 2: a third report still raises the count but brings no
    // further warning.
    if (++q.completions == 2) {
        warn(frame_, q.key,
             "the reward of the rewarded video shown at " + frameText(*q.sentFrame) +
                 " was reported twice (again at " + frameText(frame_) + ")");
    }
}

void AdLedger::onOutcome(const Json& e) {
    const std::string handler = member::text(e, "handler");
    auto slot = member::optionalInt(e, "slot");
    const std::string callback = member::optionalText(e, "callback").value_or("none");
    if (!slot) return;
    if (handler == "RewardVideo") {
        auto done = completedLast_.find(*slot);
        if (done == completedLast_.end()) return;
        AdRequest& r = requests_[done->second];
        // A callback that ran turns any earlier state into Granted, and a second run on the same
        // row brings the warning. The states for a missing callback are set only from None, so
        // they cannot overwrite a grant.
        if (callback == "ran") {
            if (r.reward == Reward::Granted) {
                warn(frame_, r.key,
                     "the reward of the rewarded video shown at " + frameText(*r.sentFrame) +
                         " was granted twice");
                return;
            }
            r.reward = Reward::Granted;
            r.rewardT = t_;
            r.notes.push_back("reward granted " + frameText(frame_) + " after " +
                              seconds(t_ - r.sentT));
        } else if (r.reward == Reward::None) {
            r.reward = callback == "absent" ? Reward::NoCallback : Reward::Lost;
            r.rewardT = t_;
            r.notes.push_back(callback == "absent"
                                  ? "completed, but the request gave no success callback"
                                  : "completed, but the SDK had no callback stored for the slot");
        }
    } else if (handler == "RewardFailVideo") {
        // Without a failed rewarded video before it, there is no row to carry the note.
        if (!lastFailed_) return;
        requests_[*lastFailed_].notes.push_back(
            callback == "ran" ? "the failure callback ran" : "no failure callback was stored");
    } else if (handler == "InterstitialClose" || handler == "NativeInterstitialClose") {
        const std::string resume = member::optionalText(e, "resume").value_or("none");
        if (resume != "ran" || !pausedBy_) return;
        AdRequest& r = requests_[*pausedBy_];
        r.resumedT = t_;
        r.notes.push_back("the game paused " + seconds(t_ - r.sentT));
        // Ends the pause, so that a later close is not measured against it and watchFreeze stops
        // counting the SDK as holding the game.
        pausedBy_.reset();
    }
}

void AdLedger::onTimeScale(const Json& e) {
    const double value = member::optionalNumber(e, "value").value_or(1.0);
    // Decided only on the change from non-zero to 0, so timeScale_ must still hold the old value
    // here. A zero set while an advert was up or pausing stays tied to adverts after they end; a
    // zero the game sets by itself is not taken for a freeze. An event without a value reads as 1.
    if (value == 0.0 && timeScale_ != 0.0) zeroBySdk_ = pausedBy_.has_value() || upCount() > 0;
    timeScale_ = value;
}

// The game frozen: time scale 0 with no advert up, held by the SDK or left at 0 by an advert.
// It is a fault once it outlasts the frame it began in.
void AdLedger::watchFreeze() {
    const bool frozen =
        timeScale_ == 0.0 && upCount() == 0 && (pausedBy_.has_value() || zeroBySdk_);
    if (!frozen) {
        // Forgetting both the frame and the warning lets a later freeze be reported afresh.
        freezeSince_.reset();
        freezeWarned_ = false;
        return;
    }
    // If an advert ends in frame 500 with the scale at 0, this only notes frame 500. A resume
    // within that frame clears it, while a scale still at 0 in frame 501 brings the warning. The
    // key is that of the pausing advert or, once the pause is over, of the last one that ended.
    if (!freezeSince_) {
        freezeSince_ = frame_;
        freezeKey_ = pausedBy_ ? requests_[*pausedBy_].key : lastEndedKey_;
    } else if (frame_ > *freezeSince_ && !freezeWarned_) {
        warnFrozen();
    }
}

}  // namespace pw
