// Feeds arbitrary bytes to the inspector as a trace: read, explained and written as text and as
// a page, as `plankway inspect --html` does. A bad line or member must end in its error, never
// in a crash, a hang or another exception.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "app/adreview/AdLedger.h"
#include "app/adreview/HtmlReport.h"
#include "app/adreview/TextReport.h"
#include "app/adreview/TraceFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    pw::AdLedger ledger;
    try {
        pw::readTrace(text, "fuzz.trace", [&ledger](const pw::Json& e) { ledger.take(e); });
    } catch (const pw::UnreadableTrace&) {
        return 0;
    }
    ledger.finish();
    std::ostringstream report, page;
    pw::writeTextReport(report, "fuzz.trace", ledger);
    pw::writeHtmlReport(page, "fuzz.trace", ledger);
    return 0;
}
