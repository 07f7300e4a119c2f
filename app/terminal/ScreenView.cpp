/*
 * Shows the race on a curses screen. Each frame() call moves new events into the story and result
 * lists, but the screen is redrawn only when kRedrawEvery has passed. terminal_ also tells whether
 * curses is active: restore() sets it to null, after which drawing and key reading do nothing, and
 * close() can print its table to the ordinary terminal.
 */
#include "app/terminal/ScreenView.h"

#include <cstdio>
#include <iostream>

#include "app/play/PlayText.h"
#include "app/play/RaceWatch.h"

// Last: the curses header defines macros with common names.
#include <curses.h>

namespace pw {
namespace {

constexpr auto kRedrawEvery = std::chrono::milliseconds(200);
constexpr std::size_t kStoryKept = 200;
constexpr std::size_t kResultsShown = 4;

void putLine(int row, const std::string& text, int width) {
    mvaddnstr(row, 0, text.c_str(), width);
}

// The first match wins: waiting hides the race's state, and a finished outcome comes before the
// running clock. At 12.34 seconds a started race gives "racing 12.3 s".
std::string phase(const RaceStatus& s) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f s", s.raceSeconds);
    if (!s.waitingFor.empty()) return "waiting for " + s.waitingFor;
    if (!s.isLevel) return "";
    if (s.outcome != Outcome::Unfinished)
        return std::string(outcomeName(s.outcome)) + " in " + seconds;
    return s.started ? std::string("racing ") + seconds : "ready: press play";
}

}  // namespace

std::unique_ptr<ScreenView> ScreenView::open(const ViewSettings& settings, bool keys) {
    // newterm reports failure by returning null, where initscr would end the program.
    SCREEN* terminal = newterm(nullptr, stdout, stdin);
    if (!terminal) return nullptr;
    return std::unique_ptr<ScreenView>(new ScreenView(terminal, settings, keys));
}

ScreenView::ScreenView(screen* terminal, const ViewSettings& settings, bool keys)
    : terminal_(terminal), keys_(keys), autopilot_(settings.autopilot) {
    set_term(terminal_);
    cbreak();
    noecho();
    // Makes getch return ERR at once when no key waits, so key() never holds up a frame.
    nodelay(stdscr, TRUE);
    keypad(stdscr, TRUE);
    curs_set(0);
    if (!settings.notice.empty()) story_.push_back(settings.notice);
}

ScreenView::~ScreenView() {
    restore();
}

// Safe to call twice: close() and the destructor both come here.
void ScreenView::restore() {
    if (!terminal_) return;
    endwin();
    delscreen(terminal_);
    terminal_ = nullptr;
}

void ScreenView::frame(RaceWatch& watch) {
    for (const RaceEvent& e : watch.takeEvents()) {
        if (e.kind == RaceEvent::Kind::Result) results_.push_back(e.text);
        story_.push_back(eventLine(e));
    }
    while (story_.size() > kStoryKept) story_.pop_front();
    while (results_.size() > kResultsShown) results_.pop_front();
    auto now = std::chrono::steady_clock::now();
    // Events are taken before this check, so those between two draws still reach the story.
    if (!terminal_ || now < nextDraw_) return;
    nextDraw_ = now + kRedrawEvery;
    draw(watch.status());
}

void ScreenView::draw(const RaceStatus& s) {
    int rows = 0, cols = 0;
    getmaxyx(stdscr, rows, cols);
    erase();
    int row = 0;
    attron(A_BOLD);
    putLine(row++, "Plankway  " + levelTitle(s) + "   " + phase(s), cols);
    attroff(A_BOLD);
    char money[160];
    std::snprintf(money, sizeof money, "coins %d   speed level %d   characters %d of %d", s.coins,
                  s.speedLevel, s.characters, s.slots);
    putLine(row++, money, cols);
    if (s.isLevel) putLine(row++, runnerLine(s), cols);
    ++row;
    // The bar takes what 40 columns of other text leave, from 10 to 40: 80 columns give 40, 60
    // give 20, 45 give 10.
    int bar = std::max(10, std::min(40, cols - 40));
    for (const RacerLine& r : s.racers) putLine(row++, racerRow(r, bar), cols);
    ++row;
    // Counts up from the bottom row, which holds the key hint, with a blank line above it. With 24
    // rows and 4 results the heading goes to row 17 and the results to rows 18 to 21; the story
    // gets the rows between.
    int resultsTop = rows - 2 - static_cast<int>(results_.size()) - (results_.empty() ? 0 : 1);
    int storyRows = resultsTop - row - 1;
    if (storyRows > 0) {
        attron(A_BOLD);
        putLine(row++, "What happens", cols);
        attroff(A_BOLD);
        // One story row goes to the heading; the newest lines fill the rest.
        std::size_t shown = std::min(story_.size(), static_cast<std::size_t>(storyRows - 1));
        for (std::size_t i = story_.size() - shown; i < story_.size(); ++i)
            putLine(row++, story_[i], cols);
    }
    if (!results_.empty() && resultsTop > row) {
        row = resultsTop;
        attron(A_BOLD);
        putLine(row++, "Levels", cols);
        attroff(A_BOLD);
        for (const std::string& r : results_) putLine(row++, r, cols);
    }
    putLine(rows - 1, keyHint(autopilot_), cols);
    refresh();
}

std::optional<char> ScreenView::key() {
    if (!terminal_ || !keys_) return std::nullopt;
    int c = getch();
    if (c == KEY_LEFT) return 'a';
    if (c == KEY_RIGHT) return 'd';
    // Other curses key codes lie above 127 and are dropped here, which also keeps tolower within
    // its valid range.
    if (c == ERR || c < 0 || c > 127) return std::nullopt;
    return static_cast<char>(std::tolower(c));
}

void ScreenView::close(const std::vector<LevelResult>& results) {
    restore();
    if (results.empty()) return;
    for (const std::string& row : resultTable(results)) std::cout << row << '\n';
    std::cout.flush();
}

}  // namespace pw
