#include "shell/AndroidInterface.h"

#include <utility>

#include "ads/facade/QVRGlobal.h"
#include "engine/core/Runtime.h"

namespace pw {

bool AndroidInterface::contactUsControl = false;

// Found by the base's search on first use rather than registered here.
void AndroidInterface::onCreate() {
    expose("GameStart", &AndroidInterface::GameStart);
    expose("GameFinish", &AndroidInterface::GameFinish);
    expose("Quit", &AndroidInterface::Quit);
    expose("OnAdPlayed", &AndroidInterface::OnAdPlayed);
    expose("ContactUsControl", &AndroidInterface::ContactUsControl);
    runtime().keepAcrossLoads(object());
}

// The callback travels with the request; the component keeps no copy of it.
void AndroidInterface::PlayAd(Callback onAdPlayed) {
    QVRGlobal::StartAds().CallAds("v",
                                  [granted = std::move(onAdPlayed)] {
                                      if (granted) granted();
                                  },
                                  {});
}

void AndroidInterface::GameStart() {}
void AndroidInterface::GameFinish() {}
void AndroidInterface::Quit() {}
void AndroidInterface::ContactUsControl() {}

void AndroidInterface::OnAdPlayed() {
    if (onAdPlayed) onAdPlayed();
}

}  // namespace pw
