/*
 * Feeds a running game's trace events into an AdLedger and, on request, turns the ledger and the
 * SDK's present gate state into lines of text. The constructor subscribes to the trace, each
 * written event goes through take, and the destructor ends the subscription. Past decisions and
 * warnings come from the ledger, whereas gates are read afresh from the ad manager on each call of
 * lines.
 */
#include "app/adreview/LiveAdReview.h"

#include <algorithm>

#include "ads/manager/QVROrvoAdManager.h"
#include "app/adreview/AdKinds.h"
#include "app/adreview/ReportLines.h"
#include "app/adreview/TraceEvent.h"
#include "engine/core/Runtime.h"

namespace pw {
namespace {

std::string countWords(const PlacementGates& p) {
    const int cycle = p.interval + 1;
    std::string text = "every " + ordinal(cycle) + ": ";
    if (!p.skipsLeft) return text + "the next request passes and starts the count";
    // With an interval of 2 the cycle is 3: two skips left give request 1 of 3, none left gives 3
    // of 3. A negative count is taken as 0, so the position cannot exceed the cycle.
    const int next = p.interval - std::max(*p.skipsLeft, 0) + 1;
    return text + "next is request " + std::to_string(next) + " of " + std::to_string(cycle);
}

std::string placementWords(const PlacementGates& p) {
    std::vector<std::string> parts;
    if (p.lockArmed) parts.push_back("first-request lock armed");
    if (p.counting) parts.push_back(countWords(p));
    if (p.coolDown) {
        // A cool-down without a remaining time counts as run out and is told as ready.
        const float left = p.coolDownLeft.value_or(0.0f);
        parts.push_back(left > 0.0f ? "cool-down " + seconds(left) + " of " +
                                          seconds(p.coolDownOf) + " left"
                                    : "cool-down of " + seconds(p.coolDownOf) + " ready");
    }
    if (p.delay > 0) parts.push_back("waits " + seconds(p.delay));
    if (p.refreshIn) parts.push_back("next automatic request in " + seconds(*p.refreshIn));
    std::string text = p.key + ": ";
    if (parts.empty()) return text + "no gate holds it";
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "; " : "") + parts[i];
    return text;
}

}  // namespace

std::vector<std::string> gateLines(const GateState& state) {
    std::vector<std::string> out;
    for (const PlacementGates& p : state.placements) out.push_back(placementWords(p));
    if (state.paused) out.push_back("the game is paused for an advert");
    if (state.banner) {
        std::string banner = "current banner: " + *state.banner;
        if (!state.bannerShown) banner += " (hidden)";
        if (state.bannerRefreshIn) banner += ", next refresh in " + seconds(*state.bannerRefreshIn);
        out.push_back(banner);
    }
    return out;
}

LiveAdReview::LiveAdReview(Runtime& runtime) : rt_(runtime) {
    // The callback holds this object's address, so the destructor must unsubscribe, and the
    // runtime has to outlive the inspector.
    token_ = rt_.trace().written.subscribe([this](const TraceJson& e) { take(e); });
}

LiveAdReview::~LiveAdReview() {
    rt_.trace().written.unsubscribe(token_);
}

// The program writes its own events, so none should fault; one that does is left out.
void LiveAdReview::take(const TraceJson& event) {
    try {
        ledger_.take(Json(event));
    } catch (const TraceFault&) {
    }
}

std::vector<std::string> LiveAdReview::lines() {
    // Must come before the warnings are read: they measure an unanswered advert's wait against the
    // ledger's time, which would otherwise stand still between events. One sent at 100 s is
    // reported from 160 s on.
    ledger_.advanceTo(rt_.time().frameCount(), rt_.time().realTime());
    std::vector<std::string> out = {"Advert inspector (I or a long press with three fingers)"};
    out.push_back("Gates now");
    if (const QVROrvoAdManager* manager = QVROrvoAdManager::Live()) {
        for (const std::string& line : gateLines(manager->gateState())) out.push_back("  " + line);
    } else {
        out.push_back("  the ad SDK is not running");
    }
    out.push_back("Last decisions");
    const std::vector<AdRequest>& all = ledger_.requests();
    if (all.empty()) out.push_back("  none yet");
    // The comparison keeps the unsigned subtraction from wrapping when there are few requests.
    // Twenty requests start at index 12, five at 0.
    const std::size_t from = all.size() > kLastDecisions ? all.size() - kLastDecisions : 0;
    for (std::size_t i = from; i < all.size(); ++i) out.push_back("  " + requestLine(all[i]));
    const std::vector<ReviewWarning> warnings = ledger_.warnings();
    if (!warnings.empty()) {
        out.push_back("Warnings: " + std::to_string(warnings.size()));
        // Warnings are sorted by frame, so these are the three with the highest frames, not the
        // three found last. A missing answer is filed under its dispatch frame and may be counted
        // above without being listed.
        const std::size_t wfrom = warnings.size() > 3 ? warnings.size() - 3 : 0;
        for (std::size_t i = wfrom; i < warnings.size(); ++i) {
            out.push_back("  " + warningLine(warnings[i]));
        }
    }
    return out;
}

}  // namespace pw
