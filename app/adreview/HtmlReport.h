#pragma once
#include <ostream>
#include <string>

#include "app/adreview/AdLedger.h"

namespace pw {

// The report as one page that needs nothing else (no scripts, no fonts, no network): the
// warnings, then every placement with a timeline of its requests, shows, pauses and rewards as
// SVG and a table of its requests, then the banners. Laid out for a phone as for a desktop.
void writeHtmlReport(std::ostream& out, const std::string& traceName, const AdLedger& ledger);

}  // namespace pw
