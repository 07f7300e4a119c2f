#include "app/PlayCommand.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/GameSetup.h"
#include "engine/core/Runtime.h"
#include "engine/store/SqliteStore.h"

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
    std::ofstream traceFile;
    if (options.trace) {
        traceFile.open(*options.trace);
        if (!traceFile) {
            std::cerr << "cannot write the trace file " << options.trace->string() << "\n";
            return 1;
        }
        rt.trace().setOutput(&traceFile);
    }
    rt.log().setSink([](const std::string& line) { std::cout << line << std::endl; });
    rt.random().reseed(options.seed);
    std::filesystem::path data = options.data.value_or(defaultDataDir());
    rt.setStore(SqliteStore::open(data / "settings.db",
                                  [&rt](const std::string& l) { rt.log().write(l); }));
    configureGame(rt, HostOptions{options.host == "sim" ? "none" : options.host, {}});
    rt.start(options.level.value_or(0));

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const double step = 1.0 / 60.0;
    while (!gQuit) {
        auto now = Clock::now();
        double real = std::chrono::duration<double>(now - last).count();
        last = now;
        rt.runFrame(real);
        std::this_thread::sleep_until(
            now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(step)));
    }
    return 0;
}

}  // namespace pw
