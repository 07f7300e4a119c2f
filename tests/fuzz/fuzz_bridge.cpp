// Feeds arbitrary bytes to every host message handler of the bridge, as the host's text argument.

#include <cstddef>
#include <cstdint>
#include <string>

#include "bridge/QVRBridge.h"
#include "engine/core/Runtime.h"

namespace {

struct Target {
    Target() {
        object = &rt.createObject("SDKManager");
        bridge = &object->addComponent<pw::QVRBridge>();
        for (pw::BridgeEvent* e :
             {&bridge->RewardCompleteCallBack, &bridge->RewardFailCallBack,
              &bridge->IsRewardAdAvaliable, &bridge->NativeBannerCloseCallBack,
              &bridge->NativeInterstitialCloseCallBack, &bridge->NativePatchCloseCallBack,
              &bridge->InterstitialCloseCallBack, &bridge->ShowToast}) {
            // Reading the argument's size makes a raised event touch the string it was handed.
            e->subscribe([this](const std::string& arg) { raised += arg.size(); });
        }
    }
    pw::Runtime rt;
    pw::SceneObject* object = nullptr;
    pw::QVRBridge* bridge = nullptr;
    std::size_t raised = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and kept for the whole process, so state left by one input is still
    // there for the next.
    static Target target;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The request comes before the handlers on each input, so they run after a reward video has
    // been asked for.
    target.bridge->ShowRewardVideo(1);
    for (const char* handler :
         {"onAdReady", "onAdClose", "onAdShow", "onAdFailed", "onAdComplete", "onAdClick"}) {
        // Handlers are reached by name through the object, and all six get the same bytes in this
        // fixed order.
        target.object->callByName(handler, text);
    }
    return 0;
}
