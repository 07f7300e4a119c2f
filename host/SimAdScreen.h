#pragma once
#include "host/SimAdUnits.h"

namespace pw {

// An advert of the simulated network as it appears to a person.
struct SimAdvert {
    SimUnit unit;
    int slot;
    SimShape shape;

    bool operator<(const SimAdvert& o) const {
        return unit != o.unit ? unit < o.unit : slot < o.slot;
    }
};

// What a person did with an advert on screen: watched a rewarded video to its end, or closed
// (or skipped) it.
enum class SimAnswer { Watched, Closed };

// Where the network's adverts are seen: told when one goes up and when the SDK takes one down.
// The person's answers go back through SimHost::answer.
class SimAdScreen {
  public:
    virtual ~SimAdScreen() = default;
    virtual void present(const SimAdvert& advert) = 0;
    virtual void withdraw(const SimAdvert& advert) = 0;
};

}  // namespace pw
