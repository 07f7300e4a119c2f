/*
 * Registers itself with the simulated host for its own lifetime and passes scripted answers on to
 * it, so the host must outlive it.
 */
#include "app/ReplayAdScreen.h"

#include <stdexcept>
#include <string>

#include "host/SimHost.h"

namespace pw {

ReplayAdScreen::ReplayAdScreen(SimHost& host) : host_(host) {
    host_.setScreen(this);
}

ReplayAdScreen::~ReplayAdScreen() {
    host_.setScreen(nullptr);
}

void ReplayAdScreen::answer(SimUnit unit, int slot, SimAnswer answer) {
    auto shown = up_.find({unit, slot, shapeOf(unit)});
    const std::string which =
        "advert of kind " + std::string(eventCode(unit)) + " in slot " + std::to_string(slot);
    if (shown == up_.end()) throw std::invalid_argument("no " + which + " is on the screen");
    if (answer == SimAnswer::Watched && shown->shape != SimShape::Rewards) {
        throw std::invalid_argument("the " + which + " pays no reward to watch for");
    }
    // The copy is needed because erase() invalidates the iterator. A watched advert stays up, so a
    // later step can still close it.
    SimAdvert advert = *shown;
    if (answer == SimAnswer::Closed) up_.erase(shown);
    host_.answer(advert, answer);
}

}  // namespace pw
