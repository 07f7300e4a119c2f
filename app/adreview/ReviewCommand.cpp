/*
 * Runs a whole review: it feeds the trace to a ledger, closes the ledger, writes the text report
 * and, if asked, the page, then picks the exit status.
 */
#include "app/adreview/ReviewCommand.h"

#include <fstream>

#include "app/adreview/AdLedger.h"
#include "app/adreview/HtmlReport.h"
#include "app/adreview/TextReport.h"
#include "app/adreview/TraceFile.h"
#include "engine/assets/JsonInput.h"

namespace pw {

int reviewTrace(const ReviewOptions& options, std::ostream& out, std::ostream& err) {
    AdLedger ledger;
    // Reports are written only after the whole trace is read, so an unreadable one leaves `out`
    // untouched.
    try {
        readTraceFile(options.trace, [&ledger](const Json& e) { ledger.take(e); });
    } catch (const UnreadableTrace& e) {
        err << "plankway inspect: " << oneLine(e.what()) << "\n";
        return kReviewUnreadable;
    }
    ledger.finish();
    const std::string name = options.trace.string();
    writeTextReport(out, name, ledger);
    if (options.html) {
        std::ofstream page(*options.html, std::ios::binary);
        if (page) writeHtmlReport(page, name, ledger);
        // Flushing here brings out write errors still hidden in the buffer.
        if (!page || !page.flush()) {
            err << "plankway inspect: cannot write the page " << quote(options.html->string())
                << "\n";
            return 1;
        }
    }
    return ledger.warnings().empty() ? kReviewClean : kReviewWarned;
}

}  // namespace pw
