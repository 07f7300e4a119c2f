/*
 * Reads a trace line by line, checks each non-blank line and passes it on as a JSON object.
 * Whatever is wrong with a line or the file leaves as UnreadableTrace with the file's name and a
 * line number, 0 standing for the file as a whole. Events before a bad line have already reached
 * the caller by then.
 */
#include "app/inspect/TraceFile.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include "app/FileKind.h"
#include "app/inspect/TraceEvent.h"

namespace pw {
namespace {

// One line without its end; false at the end of the input. A line longer than kMaxTraceLine
// stops there with tooLong set.
bool nextLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf* buf = in.rdbuf();
    for (int c = buf->sbumpc(); c != std::char_traits<char>::eof(); c = buf->sbumpc()) {
        if (c == '\n') return true;
        // A line of exactly kMaxTraceLine bytes still passes; one more byte before the line break
        // sets tooLong, so memory use stays bounded.
        if (line.size() == kMaxTraceLine) {
            tooLong = true;
            return true;
        }
        line.push_back(static_cast<char>(c));
    }
    // A last line without a line break still counts, while a break at the very end adds no empty
    // line.
    return !line.empty();
}

bool blank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

}  // namespace

void readTrace(std::istream& in, const std::string& name,
               const std::function<void(const Json&)>& take) {
    std::string text, error;
    bool tooLong = false;
    std::size_t number = 0;
    while (nextLine(in, text, tooLong)) {
        // Blank lines are counted too, so the numbers match a text editor's, and a file of blank
        // lines alone is not reported as empty.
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
            // The results are dropped: these two calls matter for the TraceFault they may throw
            // before take sees the event.
            member::frame(*event);
            member::text(*event, "ev");
            take(*event);
        } catch (const TraceFault& fault) {
            throw UnreadableTrace(name, number, fault.what());
        }
    }
    if (number == 0) throw UnreadableTrace(name, 0, "the trace is empty");
}

void readTraceFile(const std::filesystem::path& path,
                   const std::function<void(const Json&)>& take) {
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
