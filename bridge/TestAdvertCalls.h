#pragma once
#include <string>

#include "engine/host/HostActivity.h"

namespace pw {

class Runtime;

// Off Android the test adverts stand in for the host's: a host call that shows or takes down an
// advert becomes the call of the object "QVRTestAds" that shows or closes its own of that kind.
// Calls without a stand-in (initialisation, rewarded videos, icons, the more-games page) are
// skipped, as is everything when there is no such object.
void callTestAdverts(Runtime& runtime, const std::string& hostMethod, const HostArgs& args);

}  // namespace pw
