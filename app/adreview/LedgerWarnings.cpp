// The warnings that depend on how adverts overlap in time, worked out from the requests as they
// stand, beside those the ledger noted as the events came.

#include <algorithm>

#include "app/adreview/AdKinds.h"
#include "app/adreview/AdLedger.h"

namespace pw {
namespace {

std::string frameText(std::uint64_t frame) {
    return "f" + std::to_string(frame);
}

// "the rewarded video of "v" (f677)"
std::string named(const AdRequest& r) {
    return "the " + advertWords(r.call) + " of \"" + r.key + "\" (" + frameText(*r.sentFrame) + ")";
}

// A full-screen advert on screen at the moment of `at`'s dispatch, sent before it.
bool upAt(const AdRequest& q, const AdRequest& at) {
    return q.fullScreen && q.wentUp() && q.sentT <= at.sentT &&
           (!q.answered() || q.endT > at.sentT);
}

// How a rewarded video that ended left the game without a reward or a failure, or null.
const char* rewardLost(const AdRequest& r) {
    if (!r.fullScreen || !isRewardCall(r.call) || !r.answered() || r.failureReachedGame) {
        return nullptr;
    }
    if (r.reward == Reward::Granted || r.reward == Reward::NoCallback) return nullptr;
    if (r.endedInFailure) return " failed, but the failure never reached the game";
    if (r.completions == 0) return " closed without a reward or a failure";
    // A completion whose outcome is still to come is not lost yet.
    return r.reward == Reward::Lost ? " completed, but no callback took the reward" : nullptr;
}

}  // namespace

std::vector<ReviewWarning> AdLedger::warnings() const {
    std::vector<ReviewWarning> out = warnings_;
    auto add = [&out](const AdRequest& r, std::string text) {
        out.push_back({*r.sentFrame, r.key, std::move(text)});
    };
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        const AdRequest& r = requests_[i];
        if (!r.sentFrame || !r.hostCalled) continue;
        // The requests dispatched before this one, newest first.
        auto earlier = [&](auto&& match) -> const AdRequest* {
            for (std::size_t j = i; j-- > 0;) {
                if (match(requests_[j])) return &requests_[j];
            }
            return nullptr;
        };
        if (r.fullScreen && !r.answered() && t_ - r.sentT >= kAnswerWait) {
            add(r, "the host never answered " + named(r) + " in " + seconds(t_ - r.sentT));
        }
        if (const char* lost = rewardLost(r))
            add(r, named(r) + lost + ": neither granted nor failed");
        if (r.fullScreen && r.wentUp()) {
            if (const AdRequest* q = earlier([&](const AdRequest& q) { return upAt(q, r); })) {
                add(r,
                    "the " + advertWords(r.call) + " went up while " + named(*q) + " was still up");
            } else if (isInterstitialCall(r.call)) {
                const AdRequest* q = earlier([&](const AdRequest& q) {
                    return q.fullScreen && q.wentUp() && q.answered() && q.endT <= r.sentT;
                });
                if (q && r.sentT - q->endT < kInterstitialGap) {
                    add(r, "the interstitial went up " + seconds(r.sentT - q->endT) + " after " +
                               named(*q) + " closed, within " + seconds(kInterstitialGap));
                }
            }
        }
        if (isBannerShow(r.call) && !r.refresh) {
            if (const AdRequest* q = earlier([&](const AdRequest& q) { return upAt(q, r); })) {
                add(r, "the " + advertWords(r.call) + " went up under " + named(*q));
            }
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const ReviewWarning& a, const ReviewWarning& b) {
        return a.frame < b.frame;
    });
    return out;
}

}  // namespace pw
