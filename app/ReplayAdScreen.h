#pragma once
#include <set>

#include "host/SimAdScreen.h"

namespace pw {

class SimHost;

// The simulated network's screen in a script that recorded one: the adverts the network puts up
// stay there until the script's advert steps answer them, as the person did.
class ReplayAdScreen : public SimAdScreen {
  public:
    explicit ReplayAdScreen(SimHost& host);
    ~ReplayAdScreen() override;
    ReplayAdScreen(const ReplayAdScreen&) = delete;
    ReplayAdScreen& operator=(const ReplayAdScreen&) = delete;

    void present(const SimAdvert& advert) override { up_.insert(advert); }
    void withdraw(const SimAdvert& advert) override { up_.erase(advert); }

    // Answers the advert of that kind and slot; throws std::invalid_argument when none is up, or
    // when a video is watched that pays no reward.
    void answer(SimUnit unit, int slot, SimAnswer answer);

  private:
    SimHost& host_;
    std::set<SimAdvert> up_;
};

}  // namespace pw
