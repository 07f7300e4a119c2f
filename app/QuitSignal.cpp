/*
 * Turns SIGINT and SIGTERM into a flag for polling; the handlers do no more than store a
 * sig_atomic_t.
 */
#include "app/QuitSignal.h"

#include <csignal>

namespace pw {
namespace {

volatile std::sig_atomic_t gQuit = 0;

}  // namespace

void catchQuitSignals() {
    gQuit = 0;
    std::signal(SIGINT, [](int) { gQuit = 1; });
    std::signal(SIGTERM, [](int) { gQuit = 1; });
}

bool quitSignalled() {
    return gQuit != 0;
}

}  // namespace pw
