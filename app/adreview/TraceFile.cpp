/*
 * Reads a trace line by line, one JSON object to a line, and passes each event on as soon as it is
 * checked. When a bad line throws, `take` has therefore already had the events before it.
 */
#include "app/adreview/TraceFile.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "app/FileKind.h"
#include "app/LineReader.h"
#include "app/adreview/TraceEvent.h"

namespace pw {
namespace {

bool blank(const std::string& line) {
    // The carriage return counts as blank because the file is opened in binary mode, which keeps
    // the one in a "\r\n" line end.
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

}  // namespace

void readTrace(std::istream& in, const std::string& name,
               const std::function<void(const Json&)>& take) {
    std::string text, error;
    bool tooLong = false;
    std::size_t number = 0;
    while (readLineOfAtMost(in, text, kMaxTraceLine, tooLong)) {
        // Blank lines are counted too, so the number in an error matches the line in the file.
        ++number;
        if (tooLong) {
            throw UnreadableTrace(name, number,
                                  "longer than " + std::to_string(kMaxTraceLine) + " bytes");
        }
        if (blank(text)) continue;
        std::optional<Json> event = parseJson(text, error);
        if (!event) throw UnreadableTrace(name, number, "not JSON: " + error);
        if (!event->is_object()) throw UnreadableTrace(name, number, "not a JSON object");
        try {
            // Both results are dropped: the calls are there to throw, so `take` can rely on "f"
            // and "ev".
            member::frame(*event);
            member::text(*event, "ev");
            take(*event);
        } catch (const TraceFault& fault) {
            throw UnreadableTrace(name, number, fault.what());
        }
    }
    // Only a stream without a single line is empty; one with just blank lines passes, with no
    // events.
    if (number == 0) throw UnreadableTrace(name, 0, "the trace is empty");
}

void readTraceFile(const std::filesystem::path& path,
                   const std::function<void(const Json&)>& take) {
    // Checked before opening, since opening a named pipe, for one, can wait for a writer.
    if (auto kind = notRegularFile(path)) {
        throw UnreadableTrace(path.string(), 0, "it is " + *kind + ", not a file");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw UnreadableTrace(path.string(), 0, std::generic_category().message(errno));
    }
    readTrace(in, path.string(), take);
}

}  // namespace pw
