#pragma once
#include <ostream>
#include <string>

#include "app/adreview/AdLedger.h"

namespace pw {

// The inspector's report as text: a heading for the trace, every placement by advert family
// with its requests, the banners, and the warnings (or "warnings: none").
void writeTextReport(std::ostream& out, const std::string& traceName, const AdLedger& ledger);

// "4131 frames, 840.3 s, channel OPPO"
std::string traceSummary(const AdLedger& ledger);

}  // namespace pw
