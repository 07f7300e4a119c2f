/*
 * Streams one HTML page front to back, so the writers must run in page order and each must close
 * the elements it opens. writeHtmlReport derives a single time scale from the ledger's last time
 * and passes it to each placement's timeline, so the same moment stands at the same x in all of
 * them. The wording of requests and warnings comes from shared functions such as requestLine and
 * warningLine; the code here adds layout and colour. Names and lines built from the trace pass
 * through escape on their way out, and verdictClass ties an outcome to its colour in the style
 * sheet.
 */
#include "app/adreview/HtmlReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/adreview/AdKinds.h"
#include "app/adreview/ReportLines.h"
#include "app/adreview/TextReport.h"

namespace pw {
namespace {

// The raw string ends at the first closing parenthesis directly followed by a double quote, so the
// space after attr(data-label) has to stay. The verdict classes set both fill and color because
// SVG ticks use the first and table cells the second. Below 640 px the table heads are hidden and
// each cell shows its data-label instead.
constexpr const char* kStyle = R"(
body{font:16px/1.4 system-ui,sans-serif;margin:0;padding:12px;color:#1d232b;background:#f6f7f9}
h1{font-size:1.3em;margin:0 0 4px}h2{font-size:1.15em;margin:24px 0 8px}
h3{font-size:1em;margin:0 0 4px}h3 small{font-weight:normal;color:#5b6472}
section.placement{background:#fff;border-radius:8px;padding:10px;margin:10px 0;
box-shadow:0 1px 2px #0002}
.sum{color:#5b6472;margin:0 0 8px}
.warnings{background:#fff4e5;border-left:4px solid #e08a00;padding:8px 12px;border-radius:6px}
.warnings.none{background:#eaf7ee;border-color:#2a9d4b}
.warnings h2{margin:4px 0}.warnings li{margin:4px 0}
.scroll{overflow-x:auto;-webkit-overflow-scrolling:touch}
svg{display:block;height:auto}svg text{font-size:11px;fill:#5b6472}
table{border-collapse:collapse;width:100%;font-size:.9em}
th,td{text-align:left;padding:4px 6px;border-bottom:1px solid #e3e6ea;vertical-align:top}
th{color:#5b6472;font-weight:600}
.v-shown,.v-taken{fill:#2a9d4b;color:#1f7a3a}.v-held{fill:#e08a00;color:#a86400}
.v-refused,.v-failed{fill:#d23c3c;color:#b02a2a}.v-swallowed,.v-off,.v-waiting{fill:#8a94a3;color:#5b6472}
.v-nodata{fill:#8a4fd0;color:#6d35b0}
.up{fill:#3b82c4}.pause{fill:#1d232b}.granted{fill:#2a9d4b}.lost{fill:#d23c3c}
.legend span{display:inline-block;margin-right:12px}.legend i{display:inline-block;width:10px;
height:10px;margin-right:4px;border-radius:2px}
@media (max-width:640px){
table.requests thead{display:none}
table.requests tr{display:block;border-bottom:1px solid #e3e6ea;padding:4px 0}
table.requests td{display:block;border:0;padding:1px 0}
table.requests td::before{content:attr(data-label) ": ";color:#5b6472}
})";

// Works in one pass over the input, so the ampersands it writes are not escaped again. Double
// quotes are replaced but single quotes are not: an attribute that takes this text must be
// enclosed in double quotes. Other bytes pass unchanged, which keeps UTF-8 names whole.
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// Each name returned here needs a matching rule in kStyle. The switch has no default, so a
// compiler can point out a Verdict added later; until it gets a case it would be drawn as waiting.
const char* verdictClass(Verdict v) {
    switch (v) {
        case Verdict::Shown:
            return "v-shown";
        case Verdict::TakenDown:
            return "v-taken";
        case Verdict::HeldBack:
            return "v-held";
        case Verdict::Refused:
            return "v-refused";
        case Verdict::Failed:
            return "v-failed";
        case Verdict::Swallowed:
            return "v-swallowed";
        case Verdict::AdsOff:
            return "v-off";
        case Verdict::NoData:
            return "v-nodata";
        case Verdict::Waiting:
            break;
    }
    return "v-waiting";
}

// The timeline's scale: seconds of the trace to SVG units, at least 2 units a second so that a
// long trace scrolls sideways instead of packing its marks together.
struct Scale {
    double seconds;
    double width;
    static constexpr double kLeft = 74.0, kRight = 12.0;
    // Leaves the left 74 units to the row labels and 12 at the right edge. With 300 s and a width
    // of 600, t = 150 gives 74 + 514 * 0.5 = 331. It divides by seconds, which must therefore be
    // above zero.
    double x(double t) const { return kLeft + (width - kLeft - kRight) * t / seconds; }
};

void row(std::ostream& out, double y, const char* label) {
    // The y of an SVG text is its baseline, so 9 is added to the row's top to set the label level
    // with marks 14 units high.
    out << "<text x=\"4\" y=\"" << number(y + 9) << "\">" << label << "</text>";
}

// A timeline widens with the screen up to this much of its own width, so that its labels and
// marks stay their size on a wide screen.
constexpr double kMostStretch = 1.5;

// Rows: requests (a tick each, by outcome), on screen, the pause, rewards; then the time axis.
void writeTimeline(std::ostream& out, const PlacementSummary& p, const Scale& s) {
    // Rows start at 4, 24, 44 and 64, the axis lies at 86 and its labels at 100. The marks below
    // repeat these figures, so moving a row means changing both its label and its marks.
    const double height = 104;
    // The minimum width keeps a unit at least one pixel wide; on a narrower screen the enclosing
    // div scrolls. A width of 600 may stretch to 900 px.
    out << "<div class=\"scroll\"><svg viewBox=\"0 0 " << number(s.width) << " " << height
        << "\" style=\"width:100%;min-width:" << number(s.width)
        << "px;max-width:" << number(s.width * kMostStretch) << "px\" role=\"img\" "
        << "aria-label=\"timeline of " << escape(p.key) << "\">";
    row(out, 4, "requests");
    row(out, 24, "on screen");
    row(out, 44, "paused");
    row(out, 64, "rewards");
    for (const AdRequest* r : p.requests) {
        // Half the tick's width is taken off so that its middle marks the time of the request, not
        // of its dispatch. The title gives the full request line on hover.
        out << "<rect class=\"" << verdictClass(r->verdict) << "\" x=\"" << number(s.x(r->t) - 1.5)
            << "\" y=\"4\" width=\"3\" height=\"14\"><title>" << escape(requestLine(*r))
            << "</title></rect>";
        if (r->fullScreen && r->wentUp()) {
            // An advert without an answer is drawn as up until the end of the trace.
            const double end = r->answered() ? r->endT : s.seconds;
            out << "<rect class=\"up\" x=\"" << number(s.x(r->sentT)) << "\" y=\"24\" width=\""
                << number(std::max(2.0, s.x(end) - s.x(r->sentT))) << "\" height=\"14\"/>";
        }
        if (r->paused) {
            // The bar begins at the dispatch of the advert that paused the game, and runs to the
            // end of the trace if no resume was recorded.
            const double end = r->resumedT.value_or(s.seconds);
            out << "<rect class=\"pause\" x=\"" << number(s.x(r->sentT)) << "\" y=\"44\" width=\""
                << number(std::max(2.0, s.x(end) - s.x(r->sentT))) << "\" height=\"14\"/>";
        }
        // A reward needs both a time and an outcome to get its diamond. NoCallback and Refused
        // share the colour of Lost; only Granted differs.
        if (r->rewardT && r->reward != Reward::None) {
            const double x = s.x(*r->rewardT);
            out << "<path class=\"" << (r->reward == Reward::Granted ? "granted" : "lost")
                << "\" d=\"M" << number(x) << " 64l7 7-7 7-7-7z\"/>";
        }
    }
    // Longer traces get wider label steps: 45 s is labelled every 10 s, from 0 to 40, and 300 s
    // every 30 s, from 0 to 300. The last label can thus fall short of the axis end.
    const double step = s.seconds > 600 ? 60 : s.seconds > 120 ? 30 : s.seconds > 30 ? 10 : 1;
    out << "<line x1=\"" << number(s.x(0)) << "\" x2=\"" << number(s.x(s.seconds))
        << "\" y1=\"86\" y2=\"86\" stroke=\"#b7bec8\"/>";
    for (double t = 0; t <= s.seconds; t += step) {
        out << "<text x=\"" << number(s.x(t)) << "\" y=\"100\" text-anchor=\"middle\">"
            << seconds(t) << "</text>";
    }
    out << "</svg></div>\n";
}

void writeRequests(std::ostream& out, const PlacementSummary& p) {
    out << "<table class=\"requests\"><thead><tr><th>frame</th><th>time</th><th>outcome</th>"
        << "<th>line</th></tr></thead><tbody>\n";
    for (const AdRequest* r : p.requests) {
        // The data-label values repeat the column heads because the narrow layout hides the thead;
        // rename both together.
        out << "<tr><td data-label=\"frame\">" << r->frame << "</td><td data-label=\"time\">"
            << number(r->t) << " s</td><td data-label=\"outcome\" class=\""
            << verdictClass(r->verdict) << "\">" << verdictWords(r->verdict)
            << "</td><td data-label=\"line\">" << escape(requestLine(*r)) << "</td></tr>\n";
    }
    out << "</tbody></table>\n";
}

void writeWarnings(std::ostream& out, const std::vector<ReviewWarning>& warnings) {
    // An empty list still gets a box, so the reader can tell that nothing was found from a section
    // left out.
    if (warnings.empty()) {
        out << "<section class=\"warnings none\"><h2>Warnings: none</h2></section>\n";
        return;
    }
    out << "<section class=\"warnings\"><h2>Warnings: " << warnings.size() << "</h2><ul>\n";
    for (const ReviewWarning& w : warnings) out << "<li>" << escape(warningLine(w)) << "</li>\n";
    out << "</ul></section>\n";
}

void writeBanners(std::ostream& out, const AdLedger& ledger) {
    if (ledger.banners().empty()) return;
    out << "<h2>Banners</h2><section class=\"placement\"><table class=\"requests\"><thead><tr>"
        << "<th>frame</th><th>time</th><th>banner</th><th>what</th></tr></thead><tbody>\n";
    for (const BannerMoment& m : ledger.banners()) {
        out << "<tr><td data-label=\"frame\">" << m.frame << "</td><td data-label=\"time\">"
            << number(m.t) << " s</td><td data-label=\"banner\">" << escape(m.key)
            << "</td><td data-label=\"what\">"
            << escape(m.what + (m.detail.empty() ? "" : ": ") + m.detail) << "</td></tr>\n";
    }
    out << "</tbody></table></section>\n";
}

}  // namespace

void writeHtmlReport(std::ostream& out, const std::string& traceName, const AdLedger& ledger) {
    // The lower bound of 1 s keeps Scale::x from dividing by zero on an empty trace. A 90 s trace
    // gets the minimum width of 360, a 300 s one gets 600.
    const Scale scale{std::max(1.0, ledger.lastTime()), std::max(360.0, ledger.lastTime() * 2)};
    out << "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        << "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
        << "<title>Adverts of " << escape(traceName) << "</title><style>" << kStyle
        << "</style></head><body>\n<h1>Advert requests</h1><p class=\"sum\">" << escape(traceName)
        << ": " << escape(traceSummary(ledger)) << "</p>\n";
    writeWarnings(out, ledger.warnings());
    // The swatches are HTML elements, which ignore fill, so their backgrounds are set inline.
    // These colours repeat those in kStyle and must be changed with them.
    out << "<p class=\"legend\"><span><i class=\"v-shown\" style=\"background:#2a9d4b\"></i>"
        << "shown</span><span><i style=\"background:#e08a00\"></i>held back</span><span><i "
        << "style=\"background:#d23c3c\"></i>refused or failed</span><span><i style=\""
        << "background:#8a94a3\"></i>swallowed</span><span><i style=\"background:#3b82c4\"></i>"
        << "on screen</span><span><i style=\"background:#1d232b\"></i>paused</span></p>\n";
    std::string family;
    for (const PlacementSummary& p : placements(ledger)) {
        // A heading is written when the family differs from the previous placement's, so
        // placements of one family must arrive next to each other to share a single heading.
        if (p.family != family) {
            family = p.family;
            out << "<h2>" << escape(family) << "</h2>\n";
        }
        out << "<section class=\"placement\"><h3>\"" << escape(p.key) << "\" <small>"
            << escape(p.kind);
        for (int slot : p.slots) out << ", slot " << slot;
        out << "</small></h3><p class=\"sum\">" << escape(summaryLine(p)) << "</p>\n";
        writeTimeline(out, p, scale);
        writeRequests(out, p);
        out << "</section>\n";
    }
    writeBanners(out, ledger);
    out << "</body></html>\n";
}

}  // namespace pw
