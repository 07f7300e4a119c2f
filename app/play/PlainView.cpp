/*
 * Prints the events drained from the race watch as lines, adding the race's standing at intervals
 * while a race is undecided. Output is flushed when a frame wrote something, so a reader of the
 * pipe sees it at once.
 */
#include "app/play/PlainView.h"

#include "app/play/PlayText.h"
#include "app/play/RaceWatch.h"

namespace pw {
namespace {

// Seconds of racing between two lines of the race's standing.
constexpr double kStandingEvery = 5.0;

}  // namespace

PlainView::PlainView(std::ostream& out, const ViewSettings& settings, KeySource keys)
    : out_(out), keys_(std::move(keys)) {
    if (!settings.notice.empty()) out_ << settings.notice << '\n';
    // This tests the member, as the parameter has been moved from.
    if (settings.autopilot || keys_) out_ << keyHint(settings.autopilot) << '\n';
    out_.flush();
}

void PlainView::frame(RaceWatch& watch) {
    std::vector<RaceEvent> events = watch.takeEvents();
    for (const RaceEvent& e : events) {
        out_ << eventLine(e) << '\n';
        if (e.kind == RaceEvent::Kind::Scene) nextStanding_ = kStandingEvery;
    }
    bool racing = watch.isLevel() && watch.started() && watch.outcome() == Outcome::Unfinished;
    if (racing && watch.raceSeconds() >= nextStanding_) {
        RaceStatus s = watch.status();
        out_ << eventLine({RaceEvent::Kind::Happening, s.clock, statusLine(s)}) << '\n';
        // Stepping from the due time rather than the actual one avoids drift: a standing printed
        // at 5.02 s is followed by one due at 10, not 10.02.
        nextStanding_ += kStandingEvery;
        out_.flush();
    } else if (!events.empty()) {
        out_.flush();
    }
}

std::optional<char> PlainView::key() {
    return keys_ ? keys_() : std::nullopt;
}

void PlainView::close(const std::vector<LevelResult>& results) {
    if (!results.empty()) {
        out_ << '\n';
        for (const std::string& row : resultTable(results)) out_ << row << '\n';
    }
    out_.flush();
}

}  // namespace pw
