/*
 * Collects an event's members in a fixed array and writes them from the destructor. The
 * constructor decides once whether the trace is on; if not, the later steps do nothing. The
 * destructor then picks one of two routes: text built by hand in the trace's reused line, or a
 * JSON value passed to Trace::write. Both must give the same output, so the helpers here follow
 * the JSON library's escapes and number forms.
 */
#include "engine/log/TraceEvent.h"

#include <cmath>
#include <cstdio>

#include "engine/log/Trace.h"

namespace pw {
namespace {

// Plain ASCII, which the JSON writer copies but for its escapes.
bool plain(std::string_view text) {
    for (char c : text) {
        // The cast matters where char is signed: bytes from 0x80 up would otherwise compare as
        // negative and pass.
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

void appendText(std::string& line, std::string_view text) {
    line += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                line += "\\\"";
                break;
            case '\\':
                line += "\\\\";
                break;
            case '\b':
                line += "\\b";
                break;
            case '\f':
                line += "\\f";
                break;
            case '\n':
                line += "\\n";
                break;
            case '\r':
                line += "\\r";
                break;
            case '\t':
                line += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) <= 0x1F) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                    line += escape;
                } else {
                    line += c;
                }
        }
    }
    line += '"';
}

// As the JSON writer writes a number: its shortest form, or null when not finite.
void appendNumber(std::string& line, double v) {
    if (!std::isfinite(v)) {
        line += "null";
        return;
    }
    char digits[64];
    // The library's own conversion keeps the digits equal to those of the JSON route, so 2.0 stays
    // "2.0". It writes no terminator; the returned end marks the length.
    char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, v);
    line.append(digits, end);
}

void appendInteger(std::string& line, long long v) {
    // The longest value, the most negative 64-bit one, takes 20 characters and a terminator.
    char digits[24];
    int n = std::snprintf(digits, sizeof digits, "%lld", v);
    line.append(digits, static_cast<std::size_t>(n));
}

}  // namespace

TraceEvent::TraceEvent(Trace& trace, std::string_view ev)
    : trace_(trace.enabled() ? &trace : nullptr), ev_(ev) {}

TraceEvent& TraceEvent::add(const Member& member) {
    // Members past kMostMembers are dropped without notice, so a ninth would not appear in the
    // event.
    if (trace_ && count_ < kMostMembers) members_[count_++] = member;
    return *this;
}

TraceEvent& TraceEvent::operator()(std::string_view key, std::string_view text) {
    Member m;
    m.key = key;
    m.kind = Member::Kind::Text;
    m.text = text;
    return add(m);
}

// Without this overload a string literal would choose the bool one, since pointer to bool is a
// standard conversion and ranks above the one to string_view.
TraceEvent& TraceEvent::operator()(std::string_view key, const char* text) {
    return (*this)(key, std::string_view(text));
}

TraceEvent& TraceEvent::operator()(std::string_view key, double number) {
    Member m;
    m.key = key;
    m.kind = Member::Kind::Number;
    m.number = number;
    return add(m);
}

TraceEvent& TraceEvent::operator()(std::string_view key, int number) {
    Member m;
    m.key = key;
    m.kind = Member::Kind::Integer;
    m.integer = number;
    return add(m);
}

TraceEvent& TraceEvent::operator()(std::string_view key, bool flag) {
    Member m;
    m.key = key;
    m.kind = Member::Kind::Flag;
    m.flag = flag;
    return add(m);
}

// The kind is left at its default, Null.
TraceEvent& TraceEvent::null(std::string_view key) {
    Member m;
    m.key = key;
    return add(m);
}

TraceEvent::~TraceEvent() {
    if (!trace_) return;
    // Listeners need the JSON value, and text beyond ASCII needs the library's UTF-8 handling, so
    // either one rules out the direct route. Members that are not text have an empty text, which
    // counts as plain.
    bool direct = trace_->written.empty() && plain(ev_);
    for (std::size_t i = 0; i < count_ && direct; ++i) {
        direct = plain(members_[i].key) && plain(members_[i].text);
    }
    if (direct) {
        writeLine();
    } else {
        writeJson();
    }
}

void TraceEvent::writeLine() {
    std::string& line = trace_->line_;
    // Clearing keeps the capacity, so once the line has grown enough, later events reuse its
    // storage.
    line.clear();
    line += "{\"f\":";
    appendInteger(line, static_cast<long long>(trace_->frameNow()));
    line += ",\"ev\":";
    appendText(line, ev_);
    for (std::size_t i = 0; i < count_; ++i) {
        const Member& m = members_[i];
        line += ',';
        appendText(line, m.key);
        line += ':';
        switch (m.kind) {
            case Member::Kind::Text:
                appendText(line, m.text);
                break;
            case Member::Kind::Number:
                appendNumber(line, m.number);
                break;
            case Member::Kind::Integer:
                appendInteger(line, m.integer);
                break;
            case Member::Kind::Flag:
                line += m.flag ? "true" : "false";
                break;
            case Member::Kind::Null:
                line += "null";
                break;
        }
    }
    line += '}';
    trace_->writeLine(line);
}

void TraceEvent::writeJson() {
    TraceJson members = TraceJson::object();
    for (std::size_t i = 0; i < count_; ++i) {
        const Member& m = members_[i];
        // Creates the member as null and refers to it, so the switch only has to assign a value.
        TraceJson& v = members[std::string(m.key)];
        switch (m.kind) {
            case Member::Kind::Text:
                v = std::string(m.text);
                break;
            case Member::Kind::Number:
                v = m.number;
                break;
            case Member::Kind::Integer:
                v = m.integer;
                break;
            case Member::Kind::Flag:
                v = m.flag;
                break;
            case Member::Kind::Null:
                v = nullptr;
                break;
        }
    }
    // Trace::write puts the frame and kind in front, prints the line if there is an output and
    // raises the event.
    trace_->write(std::string(ev_), members);
}

}  // namespace pw
