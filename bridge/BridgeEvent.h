#pragma once
#include <functional>
#include <string>

#include "engine/core/Signal.h"

namespace pw {

class QVRBridge;

// An event of the native bridge: a multicast list of handlers taking one string. Anyone may
// subscribe and unsubscribe; only the bridge raises it. A raise calls the handlers in
// subscription order; changes made during a raise take effect from the next one.
class BridgeEvent {
  public:
    using Handler = std::function<void(const std::string&)>;
    using Token = Signal<const std::string&>::Token;

    Token subscribe(Handler handler) { return signal_.subscribe(std::move(handler)); }
    void unsubscribe(Token token) { signal_.unsubscribe(token); }

  private:
    friend class QVRBridge;
    void raise(const std::string& arg) const { signal_.raise(arg); }

    Signal<const std::string&> signal_;
};

// The handler types of the bridge's eight events.
using RewardCompleteCallBackDelegate = BridgeEvent::Handler;
using RewardFailCallBackDelegate = BridgeEvent::Handler;
using IsRewardAdAvaliableDelegate = BridgeEvent::Handler;
using NativeBannerCloseCallBackDelegate = BridgeEvent::Handler;
using NativeInterstitialCloseCallBackDelegate = BridgeEvent::Handler;
using NativePatchCloseCallBackDelegate = BridgeEvent::Handler;
using InterstitialCloseCallBackDelegate = BridgeEvent::Handler;
using ShowToastDelegate = BridgeEvent::Handler;

}  // namespace pw
