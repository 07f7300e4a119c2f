/*
 * Replays a recorded script for a person to watch by hooking into the ScenarioRunner that executes
 * it. The runner calls open() once its game is set up, which makes the window and the text view,
 * and then afterFrame() for each frame, which draws, reads keys, holds a pause and keeps the pace.
 * A false result from afterFrame() ends the run. Afterwards run() closes the view, and replayGame
 * checks that the trace was written.
 */
#include "app/ReplayCommand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "app/QuitSignal.h"
#include "app/ScenarioRunner.h"
#include "app/play/PlainView.h"
#include "app/play/RaceWatch.h"
#include "engine/assets/JsonInput.h"
#include "engine/core/Runtime.h"
#include "platform/GameWindow.h"

namespace pw {
namespace {

using Clock = std::chrono::steady_clock;

// The window shows at most this many pictures a second when the replay runs faster.
constexpr double kShowEvery = 1.0 / 60.0;
// How often a paused replay looks at the keys.
constexpr double kPausedPoll = 1.0 / 30.0;

Clock::duration seconds(double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

// The recorded screen's shape, as large as fits the window size asked for.
std::pair<int, int> fitted(int width, int height, int boxWidth, int boxHeight) {
    // A 1080x1920 screen in a 540x540 box has scale min(0.5, 0.28125), giving 304x540. The floor
    // of 64 wins over the shape: 100000x100 in 640x480 would be 640x1 and becomes 640x64.
    double scale =
        std::min(static_cast<double>(boxWidth) / width, static_cast<double>(boxHeight) / height);
    auto side = [scale](int n) { return std::max(64, static_cast<int>(std::lround(n * scale))); };
    return {side(width), side(height)};
}

// A recording played by the scenario runner, with the window or view that shows it. The
// runner comes first so that it outlives what looks at its runtime.
class Replay {
  public:
    Replay(const PlayOptions& options, const ViewOpener& openView, Script script,
           std::ostream& trace)
        : options_(options), openView_(openView) {
        // Copied before the script is moved into the runner, as open() needs the recorded screen
        // size later, during run().
        BootConfig boot = script.boot;
        runner_ = std::make_unique<ScenarioRunner>(std::move(script), trace, std::nullopt,
                                                   [this, boot](Runtime& rt) { open(rt, boot); });
        runner_->setAfterFrame([this](double s) { return afterFrame(s); });
    }

    void run() {
        runner_->run();
        if (!watch_) return;
        watch_->finish();
        view_->frame(*watch_);
        view_->close(watch_->results());
    }

  private:
    void open(Runtime& rt, const BootConfig& boot) {
        ViewSettings settings{
            false, "replay of " + quote(options_.replay->string()) + ": P pauses, Q stops"};
        if (!options_.headless) {
            auto [w, h] =
                fitted(boot.screenWidth, boot.screenHeight, options_.width, options_.height);
            std::string why;
            window_ = GameWindow::open(rt, {rt.platform().productName, w, h}, why, false);
            if (!window_) settings.notice = "no window (" + why + "): " + settings.notice;
            // The game keeps the recorded screen; the window shows it at its own size.
            rt.platform().screenWidth = boot.screenWidth;
            rt.platform().screenHeight = boot.screenHeight;
        }
        // A window that fails to open is not an error: the reason goes into the notice and
        // openView_ gets its turn. When that is empty or returns null, PlainView is left.
        view_ = openView_ && !window_ ? openView_(settings) : nullptr;
        if (!view_) view_ = std::make_unique<PlainView>(std::cout, settings);
        watch_ = std::make_unique<RaceWatch>(rt);
        due_ = shown_ = Clock::now();
    }

    bool afterFrame(double frameSeconds) {
        watch_->afterFrame();
        view_->frame(*watch_);
        readKeys();
        while (paused_ && !stop_ && !quitSignalled()) {
            if (window_) window_->present();
            std::this_thread::sleep_for(seconds(kPausedPoll));
            readKeys();
            // Moves the due time along with the pause; otherwise a realtime replay would rush
            // through frames afterwards to make up for it.
            due_ = Clock::now();
        }
        if (stop_ || quitSignalled()) return false;
        if (options_.realtime) {
            // Adding to the due time, not to the present, takes the work out of the wait: a 0.020
            // s frame that took 0.005 s sleeps for 0.015 s.
            due_ += seconds(frameSeconds);
            std::this_thread::sleep_until(due_);
        }
        // With a frame finished every 5 ms, the window is redrawn after the fourth, at 20 ms, the
        // first one past 16.7 ms.
        if (window_ && Clock::now() - shown_ >= seconds(kShowEvery)) {
            window_->present();
            shown_ = Clock::now();
        }
        return true;
    }

    void readKeys() {
        if (window_) {
            keys_.clear();
            if (!window_->watch(keys_)) stop_ = true;
            for (const std::string& key : keys_) press(key == "Escape" ? 'q' : key[0]);
        }
        while (std::optional<char> key = view_->key()) press(*key);
    }

    void press(char key) {
        // tolower is undefined for most negative values, which a plain char can hold.
        key = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
        if (key == 'p') paused_ = !paused_;
        if (key == 'q') stop_ = true;
    }

    const PlayOptions& options_;
    const ViewOpener& openView_;
    std::unique_ptr<ScenarioRunner> runner_;
    std::unique_ptr<GameWindow> window_;
    std::unique_ptr<PlayView> view_;
    std::unique_ptr<RaceWatch> watch_;
    std::vector<std::string> keys_;
    bool paused_ = false;
    bool stop_ = false;
    Clock::time_point due_, shown_;
};

}  // namespace

int replayGame(const PlayOptions& options, const ViewOpener& openView) {
    catchQuitSignals();
    Script script = loadScript(*options.replay);
    std::ofstream traceFile;
    if (options.trace) {
        // Checked before the open below, which would empty an existing file.
        if (auto clash = traceClash(*options.trace, &*options.replay, nullptr)) {
            throw std::invalid_argument(*clash);
        }
        traceFile.open(*options.trace);
        if (!traceFile) {
            std::cerr << "cannot write the trace file " << quote(options.trace->string()) << "\n";
            return 1;
        }
    }
    // Never opened, so trace output sent to it is dropped.
    std::ofstream none;
    Replay replay(options, openView, std::move(script), options.trace ? traceFile : none);
    replay.run();
    // A write that failed earlier leaves the stream in a failed state, so this one test also
    // reports errors from during the run.
    if (options.trace && !traceFile.flush()) {
        std::cerr << "cannot write the trace file " << quote(options.trace->string()) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace pw
