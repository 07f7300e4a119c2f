/*
 * Writes the text report from top to bottom: the trace's heading, the placements with their
 * requests, the banners and the warnings. The wording of the entries comes from ReportLines; the
 * indents, section headings and line ends are added here.
 */
#include "app/adreview/TextReport.h"

#include "app/adreview/AdKinds.h"
#include "app/adreview/ReportLines.h"

namespace pw {

std::string traceSummary(const AdLedger& ledger) {
    std::string text = std::to_string(ledger.events()) + " events, " +
                       std::to_string(ledger.lastFrame()) + " frames, " +
                       seconds(ledger.lastTime());
    if (!ledger.channel().empty()) text += ", channel " + ledger.channel();
    return text;
}

void writeTextReport(std::ostream& out, const std::string& traceName, const AdLedger& ledger) {
    out << "plankway inspect " << traceName << ": " << traceSummary(ledger) << "\n";
    const std::vector<PlacementSummary> all = placements(ledger);
    if (all.empty()) out << "\nno advert requests\n";
    std::string family;
    for (const PlacementSummary& p : all) {
        // A heading is due whenever the family changes. This relies on the order from
        // placements(), which keeps the placements of each listed family together.
        if (p.family != family) {
            family = p.family;
            out << "\n" << family << "\n";
        }
        out << "  \"" << p.key << "\"";
        if (!p.kind.empty()) {
            out << " (" << p.kind;
            // Slots are printed inside the kind's brackets, so a placement of unknown kind shows
            // none.
            for (int slot : p.slots) out << ", slot " << slot;
            out << ")";
        }
        out << ": " << summaryLine(p) << "\n";
        for (const AdRequest* r : p.requests) out << "    " << requestLine(*r) << "\n";
    }
    if (!ledger.banners().empty()) {
        out << "\nbanners\n";
        for (const BannerMoment& m : ledger.banners()) out << "  " << bannerLine(m) << "\n";
    }
    // Fetched once, so that the count and the lines below it come from the same list.
    const std::vector<ReviewWarning> warnings = ledger.warnings();
    if (warnings.empty()) {
        out << "\nwarnings: none\n";
        return;
    }
    out << "\nwarnings: " << warnings.size() << "\n";
    for (const ReviewWarning& w : warnings) out << "  " << warningLine(w) << "\n";
}

}  // namespace pw
