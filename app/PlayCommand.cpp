#include "app/PlayCommand.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "app/GameSetup.h"
#include "engine/assets/JsonInput.h"
#include "engine/core/Runtime.h"
#include "engine/store/SqliteStore.h"
#include "platform/GameWindow.h"

namespace pw {
namespace {

volatile std::sig_atomic_t gQuit = 0;

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "plankway";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/plankway";
}

}  // namespace

int playGame(const PlayOptions& options) {
    std::signal(SIGINT, [](int) { gQuit = 1; });
    std::signal(SIGTERM, [](int) { gQuit = 1; });

    Runtime rt;
    rt.log().setSink([](const std::string& line) { std::cout << line << std::endl; });
    rt.random().reseed(options.seed);
    if (options.channel) rt.platform().launchOptions["editor"] = {{"channel", *options.channel}};
    configureGame(rt, HostOptions{options.host, {}});
    if (options.level) {
        if (auto problem = firstSceneProblem(rt, *options.level)) {
            throw std::invalid_argument("--level " + std::to_string(*options.level) + ": " +
                                        *problem);
        }
    }
    std::ofstream traceFile;
    if (options.trace) {
        traceFile.open(*options.trace);
        if (!traceFile) {
            std::cerr << "cannot write the trace file " << quote(options.trace->string()) << "\n";
            return 1;
        }
        rt.trace().setOutput(&traceFile);
    }
    std::filesystem::path data = options.data.value_or(defaultDataDir());
    rt.platform().dataDir = data;
    rt.setStore(SqliteStore::open(data / "settings.db",
                                  [&rt](const std::string& l) { rt.log().write(l); }));
    std::unique_ptr<GameWindow> window;
    if (!options.headless) {
        std::string why;
        window =
            GameWindow::open(rt, {rt.platform().productName, options.width, options.height}, why);
        if (!window) std::cerr << "plankway: no window (" << why << "): playing headless\n";
    }
    rt.start(options.level.value_or(0));

    // Headless play runs as fast as possible with 60 frames a game second, unless --realtime;
    // play for a person keeps to the wall clock (in a window, to the display's refresh).
    bool wallClock = options.realtime || !options.headless;
    using Clock = std::chrono::steady_clock;
    const double frame = 1.0 / 60.0;
    auto next = Clock::now();
    while (!gQuit) {
        if (window) {
            if (!window->pump()) break;
            rt.runFrame(window->frameSeconds());
            window->present();
            continue;
        }
        rt.runFrame(frame);
        if (!wallClock) continue;
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame));
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace pw
