#pragma once
#include "ads/facade/Callback.h"
#include "engine/core/Ref.h"
#include "shell/AndroidInterface.h"

namespace pw {

// A callback that runs `grant` on the component if it still lives when the callback runs (an
// advert may complete after its scene is gone).
template <class T, class Grant>
Callback whileAlive(T* target, Grant grant) {
    return [self = Ref<T>(target), grant] {
        if (T* live = self.get()) grant(*live);
    };
}

// Requests the rewarded advert through the host hooks; without them nothing is requested.
inline void playRewardedAd(const Callback& granted) {
    if (AndroidInterface* host = AndroidInterface::Instance()) host->PlayAd(granted);
}

}  // namespace pw
