/*
 * Reports how far a long job has come: the caller gives the total at construction, passes the
 * running count to update and calls finish at the end. line turns a count into text from the share
 * done and the time since construction. On a terminal a carriage return lets each state overwrite
 * the one before, while other outputs get whole lines.
 */
#include "app/balance/ProgressBar.h"

#include <cstdio>

namespace pw {
namespace {

constexpr int kWidth = 30;
constexpr auto kRedraw = std::chrono::milliseconds(100);

std::string duration(double seconds) {
    // Rounds to the nearest second before choosing the form, so 59.6 becomes 60 and prints as
    // 1m00s.
    auto s = static_cast<long>(seconds + 0.5);
    char text[32];
    if (s >= 60) {
        std::snprintf(text, sizeof text, "%ldm%02lds", s / 60, s % 60);
    } else {
        std::snprintf(text, sizeof text, "%lds", s);
    }
    return text;
}

}  // namespace

ProgressBar::ProgressBar(std::ostream& out, bool terminal, std::string what, std::size_t total)
    : out_(out),
      terminal_(terminal),
      what_(std::move(what)),
      total_(total),
      started_(std::chrono::steady_clock::now()) {
    if (terminal_) {
        out_ << "\r" << line(0) << std::flush;
    } else {
        out_ << what_ << ": " << total_ << " to do\n" << std::flush;
    }
}

std::string ProgressBar::line(std::size_t done) const {
    // A total of 0 counts as complete, which also avoids a division by zero.
    double share = total_ ? static_cast<double>(done) / static_cast<double>(total_) : 1.0;
    int filled = static_cast<int>(share * kWidth);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(kWidth, '.');
    double spent =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    // Assumes that the rest goes at the average pace so far: 10 of 40 done after 20 s leaves 60 s.
    // With nothing or everything done, the time spent is shown instead.
    std::string left =
        done > 0 && done < total_
            ? duration(spent / static_cast<double>(done) * static_cast<double>(total_ - done)) +
                  " left"
            : duration(spent);
    char text[160];
    std::snprintf(text, sizeof text, "%-12s [%s] %zu/%zu %3d%%  %s", what_.c_str(), bar.c_str(),
                  done, total_, static_cast<int>(share * 100.0), left.c_str());
    return text;
}

void ProgressBar::update(std::size_t done) {
    done_ = done;
    if (terminal_) {
        auto now = std::chrono::steady_clock::now();
        // Skips redraws that come too soon, but lets the final count through so that the bar ends
        // full.
        if (now - drawn_ < kRedraw && done < total_) return;
        drawn_ = now;
        // The escape code clears what a longer earlier line left behind it.
        out_ << "\r" << line(done) << "\033[K" << std::flush;
        return;
    }
    // A jump over several tenths prints one line: going from 5 to 35 of 100 shows the state at 35.
    std::size_t tenth = total_ ? done * 10 / total_ : 10;
    if (tenth > tenthShown_) {
        tenthShown_ = tenth;
        out_ << line(done) << "\n" << std::flush;
    }
}

void ProgressBar::finish() {
    if (terminal_) out_ << "\r" << line(done_) << "\033[K\n" << std::flush;
}

}  // namespace pw
