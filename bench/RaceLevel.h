#pragma once
// A generated level running headless, set up as the program sets up a run without a host.
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "app/GameSetup.h"
#include "engine/core/Runtime.h"
#include "race/GameManager.h"
#include "race/PlayerScript.h"

namespace pw::bench {

inline constexpr double kFrameSeconds = 1.0 / 60.0;

// A level played as the won race of the test scripts: the pointer held before play, the drag
// turns the runner 30 degrees right, on a few frames, 30 degrees back, onto its brick column,
// then it runs straight ahead.
struct RaceLevel {
    explicit RaceLevel(int buildIndex) {
        rt.platform().launchOptions["editor"] = {{"channel", "NONE"}};  // no adverts pause it
        configureGame(rt, HostOptions{"none", {}});
        rt.start(buildIndex);
        rt.runFrame(kFrameSeconds);  // first runs: set-up, brick spots, HUD
    }
    void startRace() {
        Input& input = rt.input();
        input.setAxis("Mouse X", 3.0f);
        input.queuePointer(true);
        for (int i = 0; i < 5; ++i) rt.runFrame(kFrameSeconds);
        if (GameManager* gm = GameManager::Instance.get()) gm->startGame = true;
        raceFrame = 0;
    }
    void frame() {
        Input& input = rt.input();
        if (raceFrame == 5) input.setAxis("Mouse X", 0.0f);
        if (raceFrame == 10) input.setAxis("Mouse X", -3.0f);
        if (raceFrame == 15) {
            input.setAxis("Mouse X", 0.0f);
            input.queuePointer(false);
        }
        rt.runFrame(kFrameSeconds);
        ++raceFrame;
    }
    // The runner drowned, lost or glides to its win.
    bool raceOver() {
        GameManager* gm = GameManager::Instance.get();
        PlayerScript* runner = gm ? gm->player.get() : nullptr;
        return !runner || !runner->object().activeInHierarchy() || runner->hasEnded();
    }

    Runtime rt;
    int raceFrame = 0;
};

// Resident memory of this process in bytes.
inline double residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace pw::bench
