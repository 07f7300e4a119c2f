#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace pw {

class Trace;

// One trace event put together member by member, for events written while the game plays: it
// is written as it goes out of scope (at the end of the statement that made it), straight into
// the trace's line when nothing but the output reads the trace, so that writing it allocates
// nothing; the JSON value of the event is built only for listeners and for text beyond plain
// ASCII. The line reads as Trace::write would write it. An event holds at most kMostMembers
// members; texts must outlive it.
class TraceEvent {
  public:
    static constexpr std::size_t kMostMembers = 8;

    TraceEvent(Trace& trace, std::string_view ev);
    TraceEvent(const TraceEvent&) = delete;
    TraceEvent& operator=(const TraceEvent&) = delete;
    ~TraceEvent();

    TraceEvent& operator()(std::string_view key, std::string_view text);
    TraceEvent& operator()(std::string_view key, const char* text);
    TraceEvent& operator()(std::string_view key, double number);
    TraceEvent& operator()(std::string_view key, int number);
    TraceEvent& operator()(std::string_view key, bool flag);
    TraceEvent& null(std::string_view key);

  private:
    struct Member {
        enum class Kind { Text, Number, Integer, Flag, Null };
        std::string_view key;
        Kind kind = Kind::Null;
        std::string_view text;
        double number = 0.0;
        long long integer = 0;
        bool flag = false;
    };
    TraceEvent& add(const Member& member);
    void writeLine();
    void writeJson();

    Trace* trace_;  // null when the trace is off
    std::string_view ev_;
    std::array<Member, kMostMembers> members_;
    std::size_t count_ = 0;
};

}  // namespace pw
