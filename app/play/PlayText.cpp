/*
 * Turns race events, statuses and results into the words that the play views print. The functions
 * keep no state and only build strings from what they are given. Numbers go through a bounded
 * printf helper, and short helpers handle plurals and coin signs so that the lines agree with each
 * other.
 */
#include "app/play/PlayText.h"

#include <cmath>
#include <cstdio>

namespace pw {
namespace {

// The result is cut at 255 characters, so text of unknown length is better joined outside, as
// eventLine does. Strings must be passed as C strings, because the arguments go straight to
// snprintf.
template <class... Args>
std::string formatted(const char* pattern, Args... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

std::string count(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// A negative number brings its own sign and zero gets none: 650 gives "+650", -200 gives "-200".
std::string signedCoins(int coins) {
    return (coins > 0 ? "+" : "") + std::to_string(coins);
}

}  // namespace

std::string eventLine(const RaceEvent& event) {
    switch (event.kind) {
        case RaceEvent::Kind::Scene:
            return "== " + event.text + " ==";
        case RaceEvent::Kind::Result:
            return event.text;
        case RaceEvent::Kind::Happening:
            break;
    }
    return formatted("[%6.1f] ", event.at) + event.text;
}

std::string levelTitle(const RaceStatus& status) {
    if (!status.isLevel) return "scene " + std::to_string(status.level) + " (" + status.scene + ")";
    std::string title = "level " + std::to_string(status.level);
    if (status.textureSet >= 0) title += ", texture set " + std::to_string(status.textureSet);
    return title;
}

std::string statusLine(const RaceStatus& status) {
    std::string line;
    // Progress is rounded down, so a racer at 99.7 shows 99% and 100% appears only when the bar is
    // full.
    for (const RacerLine& r : status.racers) {
        line += formatted("%s %.0f%% %s | ", r.name.c_str(), std::floor(r.progress),
                          count(r.bricks, "brick", "bricks").c_str());
    }
    return line + formatted("speed %.1f | %d coins", status.runnerSpeed, status.coins);
}

std::string runnerLine(const RaceStatus& status) {
    auto side = [](float v, const char* pattern) {
        // Below half a degree the rounded number would read as 0 degrees with a side, so it is
        // called straight. The limit of 0.05 for the distance below does the same for one decimal.
        if (std::abs(v) < 0.5f) return std::string("straight");
        return formatted(pattern, std::abs(v), v > 0 ? "right" : "left");
    };
    std::string across = std::abs(status.runnerAcross) < 0.05f
                             ? std::string("on the middle")
                             : formatted("%.1f %s of the middle", std::abs(status.runnerAcross),
                                         status.runnerAcross > 0 ? "right" : "left");
    return formatted("runner: speed %.1f, heading %s, %s", status.runnerSpeed,
                     side(status.runnerHeading, "%.0f degrees %s").c_str(), across.c_str());
}

std::string racerRow(const RacerLine& racer, int barWidth) {
    // The bar rounds to the nearest mark while the percentage rounds down: progress 48 with 20
    // marks gives 9.6, so 10 marks are filled beside "48%".
    int filled = static_cast<int>(std::lround(racer.progress / 100.0f * barWidth));
    // Progress outside 0 to 100 would make one of the two string lengths negative, so the marks
    // are held between 0 and barWidth.
    filled = filled < 0 ? 0 : filled > barWidth ? barWidth : filled;
    std::string bar = std::string(filled, '#') + std::string(barWidth - filled, '.');
    return formatted("%-7s [%s] %3.0f%%  %-10s %s", racer.name.c_str(), bar.c_str(),
                     std::floor(racer.progress), count(racer.bricks, "brick", "bricks").c_str(),
                     racer.state.c_str());
}

std::string resultLine(const LevelResult& r) {
    std::string line = "level " + std::to_string(r.level) + ": " + outcomeName(r.outcome);
    // An unfinished race has no finishing time to give, so the time is left out.
    if (r.outcome != Outcome::Unfinished) line += formatted(" in %.1f s", r.raceSeconds);
    line += ", " + signedCoins(r.coinsEarned) + " coins, " + std::to_string(r.coinsTotal) +
            " coins in all, speed level " + std::to_string(r.speedLevel) + ", " +
            count(r.characters, "character", "characters");
    // Going on to another level without a win is marked as skipped; a retry leaves movedOn false
    // and gets no mark.
    if (r.outcome != Outcome::Won && r.movedOn) line += " (skipped)";
    return line;
}

std::vector<std::string> resultTable(const std::vector<LevelResult>& results) {
    std::vector<std::string> rows;
    rows.push_back("level  outcome   race time (s)  coins earned  coins  speed level");
    int won = 0, earned = 0;
    for (const LevelResult& r : results) {
        std::string outcome = outcomeName(r.outcome);
        if (r.outcome != Outcome::Won && r.movedOn) outcome += "*";
        // The field widths follow the heading's columns, so a change to one needs the same change
        // in the other. The time is printed for unfinished races as well, unlike in resultLine.
        rows.push_back(formatted("%5d  %-9s %13.1f  %12d  %5d  %11d", r.level, outcome.c_str(),
                                 r.raceSeconds, r.coinsEarned, r.coinsTotal, r.speedLevel));
        won += r.outcome == Outcome::Won;
        earned += r.coinsEarned;
    }
    rows.push_back(formatted("%d of %d races won, %d coins earned", won,
                             static_cast<int>(results.size()), earned));
    // The footnote is added once, and only if some row carries the star it explains.
    for (const LevelResult& r : results) {
        if (r.outcome != Outcome::Won && r.movedOn) {
            rows.push_back("* skipped by advert after the loss");
            break;
        }
    }
    return rows;
}

std::string keyHint(bool autopilot) {
    if (autopilot) return "autopilot: it steers and presses the buttons; Q quits";
    return "keys: Left/Right or A/D steer, P play, C continue, R retry, X close the advert, Q quit";
}

}  // namespace pw
