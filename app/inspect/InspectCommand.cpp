/*
 * Feeds a trace's events one by one to a ledger, then writes the text report and, if asked for, an
 * HTML page from it. An unreadable trace ends the command before any report is written.
 */
#include "app/inspect/InspectCommand.h"

#include <fstream>

#include "app/inspect/AdLedger.h"
#include "app/inspect/HtmlReport.h"
#include "app/inspect/TextReport.h"
#include "app/inspect/TraceFile.h"
#include "engine/assets/JsonInput.h"

namespace pw {

int inspectTrace(const InspectOptions& options, std::ostream& out, std::ostream& err) {
    AdLedger ledger;
    try {
        readTraceFile(options.trace, [&ledger](const Json& e) { ledger.take(e); });
    } catch (const UnreadableTrace& e) {
        err << "plankway inspect: " << oneLine(e.what()) << "\n";
        return kInspectUnreadable;
    }
    ledger.finish();
    const std::string name = options.trace.string();
    writeTextReport(out, name, ledger);
    if (options.html) {
        std::ofstream page(*options.html, std::ios::binary);
        if (page) writeHtmlReport(page, name, ledger);
        // The flush brings out write errors still hidden by the buffer. This failure takes
        // precedence over the ledger's warnings in the exit status.
        if (!page || !page.flush()) {
            err << "plankway inspect: cannot write the page " << quote(options.html->string())
                << "\n";
            return 1;
        }
    }
    return ledger.warnings().empty() ? kInspectClean : kInspectWarned;
}

}  // namespace pw
