/*
 * Turns the ledger's records into single lines of text, without line ends, and gathers its
 * requests into one summary per placement. placements() goes over the requests once, tallying each
 * through count(), then puts the summaries in report order; summaryLine() later words those
 * tallies. The summaries point at the ledger's requests and do not copy them, so they can be used
 * only while those requests stay where they are.
 */
#include "app/adreview/ReportLines.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "app/adreview/AdKinds.h"

namespace pw {
namespace {

// Frame 853 at 14.22 gives "f853 14.22 s". The cast makes the argument match %llu whatever type
// std::uint64_t is on the platform, and snprintf cuts a text too long for the buffer short.
std::string stamp(std::uint64_t frame, double t) {
    char text[48];
    std::snprintf(text, sizeof text, "f%llu %.2f s", static_cast<unsigned long long>(frame), t);
    return text;
}

// Who asked, when it was not the game.
std::string askedBy(const std::string& by) {
    if (by == "refresh") return " (automatic re-request)";
    if (by == "banner") return " (current banner)";
    if (by == "banner timer") return " (banner timer)";
    if (by == "scene") return " (scene banner)";
    // Any other asker adds nothing, so the key is followed directly by the colon.
    return "";
}

// The order of the report's sections.
int familyRank(const std::string& family) {
    static const char* const kOrder[] = {"rewarded video", "interstitial", "full-screen video",
                                         "banner",         "native patch", "icon",
                                         "splash"};
    for (int i = 0; i < static_cast<int>(std::size(kOrder)); ++i) {
        if (family == kOrder[i]) return i;
    }
    // A family not in the list ranks 7, one past "splash" at 6, and so sorts after all the listed
    // ones.
    return static_cast<int>(std::size(kOrder));
}

void count(PlacementSummary& p, const AdRequest& r) {
    switch (r.verdict) {
        // An advert taken down was on screen first, so it counts as shown here although its own
        // line says "taken down".
        case Verdict::Shown:
        case Verdict::TakenDown:
            ++p.shown;
            break;
        case Verdict::HeldBack:
            ++p.heldBack;
            break;
        case Verdict::Refused:
            ++p.refused;
            break;
        case Verdict::Failed:
            ++p.failed;
            break;
        case Verdict::Swallowed:
            ++p.swallowed;
            break;
        case Verdict::AdsOff:
            ++p.adsOff;
            break;
        case Verdict::NoData:
            ++p.noData;
            break;
        case Verdict::Waiting:
            ++p.waiting;
    }
    // These add up numbers kept per request, while the counters above go up by one per request, so
    // "shown" and "shows" may differ.
    p.shows += r.shows;
    p.clicks += r.clicks;
    p.closes += r.closes;
    if (r.reward == Reward::Granted) ++p.granted;
    // A lost reward is counted with the refused ones; a request in any other reward state adds to
    // neither tally.
    if (r.reward == Reward::Refused || r.reward == Reward::Lost) ++p.rewardsRefused;
    // Each slot is kept once, in the order the requests first name it.
    if (r.slot && std::find(p.slots.begin(), p.slots.end(), *r.slot) == p.slots.end()) {
        p.slots.push_back(*r.slot);
    }
}

}  // namespace

// There is no default case, so a compiler that checks enum switches can point out a new verdict
// that has no words yet.
const char* verdictWords(Verdict v) {
    switch (v) {
        case Verdict::Waiting:
            return "waiting for its dispatch";
        case Verdict::Shown:
            return "shown";
        case Verdict::TakenDown:
            return "taken down";
        case Verdict::HeldBack:
            return "held back";
        case Verdict::Refused:
            return "refused";
        case Verdict::Failed:
            return "failed";
        case Verdict::Swallowed:
            return "swallowed";
        case Verdict::AdsOff:
            return "ads off";
        case Verdict::NoData:
            return "no data";
    }
    return "";
}

std::string requestLine(const AdRequest& r) {
    std::string line =
        stamp(r.frame, r.t) + " " + r.key + askedBy(r.by) + ": " + verdictWords(r.verdict);
    // The frame of the dispatch is added only when it differs: asked in frame 853 and sent in 855,
    // a shown request reads "shown f855".
    if (r.sentFrame && *r.sentFrame != r.frame) line += " f" + std::to_string(*r.sentFrame);
    if (!r.why.empty()) line += ": " + r.why;
    // The copy lets remarks on the request's state follow the recorded notes while the ledger's
    // own record stays as it is.
    std::vector<std::string> notes = r.notes;
    if (r.fullScreen && r.hostCalled && !r.answered()) notes.push_back("no answer yet");
    if (r.paused && !r.resumedT) notes.push_back("the game still paused");
    // This needs the pause never to have been recorded, so it cannot appear together with "the
    // game still paused".
    if (r.fullScreen && r.hostCalled && !r.paused) notes.push_back("the game not paused");
    for (const std::string& note : notes) line += "; " + note;
    return line;
}

std::string bannerLine(const BannerMoment& m) {
    std::string line = stamp(m.frame, m.t) + " " + m.key + ": " + m.what;
    if (!m.detail.empty()) line += ": " + m.detail;
    return line;
}

std::string warningLine(const ReviewWarning& w) {
    return "f" + std::to_string(w.frame) + " " + w.key + ": " + w.text;
}

std::vector<PlacementSummary> placements(const AdLedger& ledger) {
    std::map<std::string, PlacementSummary> byKey;
    for (const AdRequest& r : ledger.requests()) {
        PlacementSummary& p = byKey[r.key];
        p.key = r.key;
        // The last kind that is not empty wins; a request without one does not wipe out a kind
        // learnt earlier.
        if (!r.kind.empty()) p.kind = r.kind;
        p.requests.push_back(&r);
        count(p, r);
    }
    std::vector<PlacementSummary> out;
    // The ledger's keys decide what is listed and in which order. A key without requests still
    // gets a summary, with all its counts at zero.
    for (const std::string& key : ledger.keys()) {
        PlacementSummary& p = byKey[key];
        // The family is worked out only now, because any request in the loop above may have
        // changed the kind.
        p.family = kindFamily(p.kind);
        out.push_back(std::move(p));
    }
    // The sort has to be stable: placements of equal rank keep the order of the ledger's keys.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return familyRank(a.family) < familyRank(b.family);
    });
    return out;
}

std::string summaryLine(const PlacementSummary& p) {
    const std::size_t n = p.requests.size();
    std::string line = std::to_string(n) + (n == 1 ? " request: " : " requests: ");
    std::vector<std::string> parts;
    // Outcomes that never occurred are left out, so 12 shown and 39 held back give just "12 shown,
    // 39 held back".
    auto part = [&parts](int n, const char* words) {
        if (n > 0) parts.push_back(std::to_string(n) + " " + words);
    };
    part(p.shown, "shown");
    part(p.heldBack, "held back");
    part(p.refused, "refused");
    part(p.failed, "failed");
    part(p.swallowed, "swallowed");
    part(p.adsOff, "ads off");
    part(p.noData, "no data");
    part(p.waiting, "waiting");
    for (std::size_t i = 0; i < parts.size(); ++i) line += (i ? ", " : "") + parts[i];
    line += "; " + std::to_string(p.shows) + " shows, " + std::to_string(p.clicks) + " clicks, " +
            std::to_string(p.closes) + " closes";
    // The reward tallies are worded for this family only, even if another placement has some.
    if (p.family == "rewarded video") {
        line += "; rewards: " + std::to_string(p.granted) + " granted, " +
                std::to_string(p.rewardsRefused) + " refused";
    }
    return line;
}

}  // namespace pw
