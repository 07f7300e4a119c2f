#include "app/PlayCommand.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "app/GameSetup.h"
#include "app/PlayLoop.h"
#include "app/QuitSignal.h"
#include "app/adreview/LiveAdReview.h"
#include "app/play/PlainView.h"
#include "app/record/SessionRecorder.h"
#include "engine/assets/JsonInput.h"
#include "engine/core/Runtime.h"
#include "engine/store/SqliteStore.h"
#include "platform/GameWindow.h"
#include "race/levelloader.h"

namespace pw {
namespace {

// Headless play runs 60 frames a game second.
constexpr double kHeadlessFrame = 1.0 / 60.0;

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "plankway";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/plankway";
}

// The recording's file, checked like the trace's and opened; false when it cannot be written.
bool openRecording(const PlayOptions& options, const std::filesystem::path& data,
                   std::ofstream& file) {
    if (!options.record) return true;
    const std::filesystem::path& record = *options.record;
    if (auto clash = traceClash(record, nullptr, &data, "--record")) {
        throw std::invalid_argument(*clash);
    }
    if (options.trace && sameFile(record, *options.trace)) {
        throw std::invalid_argument("--record: " + quote(record.string()) + " is the trace");
    }
    file.open(record, std::ios::binary);
    if (file) return true;
    std::cerr << "cannot write the recording " << quote(record.string()) << "\n";
    return false;
}

}  // namespace

int playGame(const PlayOptions& options, const ViewOpener& openView) {
    catchQuitSignals();

    Runtime rt;
    rt.random().reseed(options.seed);
    if (options.channel) rt.platform().launchOptions["editor"] = {{"channel", *options.channel}};
    configureGame(rt, HostOptions{options.host, {}});
    if (options.level) {
        if (auto problem = firstSceneProblem(rt, *options.level)) {
            throw std::invalid_argument("--level " + std::to_string(*options.level) + ": " +
                                        *problem);
        }
        rt.platform().launchOptions[levelloader::kLaunchLevel] = *options.level;
    }
    std::filesystem::path data = options.data.value_or(defaultDataDir());
    std::ofstream traceFile;
    if (options.trace) {
        if (auto clash = traceClash(*options.trace, nullptr, &data)) {
            throw std::invalid_argument(*clash);
        }
        traceFile.open(*options.trace);
        if (!traceFile) {
            std::cerr << "cannot write the trace file " << quote(options.trace->string()) << "\n";
            return 1;
        }
        rt.trace().setOutput(&traceFile);
    }
    std::ofstream recordFile;
    if (!openRecording(options, data, recordFile)) return 1;
    rt.platform().dataDir = data;
    rt.setStore(SqliteStore::open(SqliteStore::inFolder(data), [&rt](const std::string& l) {
        std::cerr << l << "\n";
        rt.log().write(l);
    }));

    // The window's advert inspector listens from start-up on; it outlives the window.
    std::unique_ptr<LiveAdReview> inspector;
    std::unique_ptr<GameWindow> window;
    ViewSettings settings{options.autopilot, ""};
    if (!options.headless) {
        std::string why;
        window = GameWindow::open(rt, {rt.platform().productName, options.width, options.height},
                                  why, !options.autopilot);
        if (!window) settings.notice = "no window (" + why + "): playing headless";
        if (window && !window->soundProblem().empty()) std::cerr << window->soundProblem() << "\n";
    }
    if (window) {
        inspector = std::make_unique<LiveAdReview>(rt);
        window->inspector().setSource([&inspector] { return inspector->lines(); });
    }
    // Beside a window the terminal only lists what happens; without one it is the game's view.
    std::unique_ptr<PlayView> view = openView && !window ? openView(settings) : nullptr;
    if (!view) view = std::make_unique<PlainView>(std::cout, settings);
    std::unique_ptr<SessionRecorder> recorder;
    if (options.record) {
        RecordingStart start{options.seed,
                             options.channel,
                             options.host,
                             options.level,
                             window && window->adverts(),
                             kHeadlessFrame};
        recorder = std::make_unique<SessionRecorder>(rt, recordFile, start);
    }
    PlayLoop loop(rt, *view, options, recorder.get());
    // The boot scene brings up the process-wide objects, and its loader the level asked for or
    // the stored one.
    rt.start(0);

    if (window) {
        // The window keeps to the display's refresh and ends the run when it is closed.
        while (!quitSignalled() && window->pump() && loop.frame(window->frameSeconds()))
            window->present();
    }
    // Headless play runs as fast as possible with 60 frames a game second, unless --realtime or
    // a person plays at the keys, when it keeps to the wall clock.
    bool wallClock = options.realtime || (!options.autopilot && view->readsKeys());
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    while (!window && !quitSignalled() && loop.frame(kHeadlessFrame)) {
        if (!wallClock) continue;
        next += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(kHeadlessFrame));
        std::this_thread::sleep_until(next);
    }
    loop.finish();
    if (recorder && !recordFile.flush()) {
        std::cerr << "cannot write the recording " << quote(options.record->string()) << "\n";
        return 1;
    }
    if (options.trace && !traceFile.flush()) {
        std::cerr << "cannot write the trace file " << quote(options.trace->string()) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace pw
