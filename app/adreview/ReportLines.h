#pragma once
#include <string>
#include <vector>

#include "app/adreview/AdLedger.h"

namespace pw {

// The lines the inspector writes, the same in the report, the page and the live overlay.

// "shown", "held back", "refused", ...
const char* verdictWords(Verdict v);
// One request: "f853 14.22 s sf: held back: cool-down: 15.8 s of 30 s left".
std::string requestLine(const AdRequest& r);
std::string bannerLine(const BannerMoment& m);
std::string warningLine(const ReviewWarning& w);

// One placement: its key, kind and slot, and its requests by outcome.
struct PlacementSummary {
    std::string key;
    std::string kind;
    std::string family;
    std::vector<int> slots;
    std::vector<const AdRequest*> requests;
    int shown = 0, heldBack = 0, refused = 0, failed = 0, swallowed = 0, adsOff = 0, noData = 0,
        waiting = 0;
    int shows = 0, clicks = 0, closes = 0, granted = 0, rewardsRefused = 0;
};

// Every placement of the ledger, grouped by advert family in a fixed order, then by key.
std::vector<PlacementSummary> placements(const AdLedger& ledger);
// "51 requests: 12 shown, 39 held back; 12 shows, 0 clicks, 12 closes"
std::string summaryLine(const PlacementSummary& p);

}  // namespace pw
