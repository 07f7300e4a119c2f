#pragma once
#include <array>

#include "engine/core/Ref.h"

namespace pw {

class Runtime;

// The test adverts that cover the game until they are closed (off Android): the interstitial,
// the patch and the full-screen video, each with its close button. A banner leaves the game
// playable and is not among them.
class CoveringAdverts {
  public:
    struct Advert {
        const char* closeButton;  // the path the button lookup takes
        const char* what;         // as the play view names it
    };

    explicit CoveringAdverts(Runtime& runtime) : rt_(runtime) {}

    // The one on screen (the first of them when more are); null when none is.
    const Advert* onScreen();

  private:
    static constexpr std::array<Advert, 3> kAdverts = {{
        {"QVRTestAds/NativeInterstitial/Panel/CloseButton", "test interstitial"},
        {"QVRTestAds/NativePatch/CloseButton", "test native patch"},
        {"QVRTestAds/FullVideo/CloseButton", "test full-screen video"},
    }};

    Runtime& rt_;
    std::array<ObjectRef, kAdverts.size()> buttons_;  // found once the test adverts exist
};

}  // namespace pw
