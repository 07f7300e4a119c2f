#pragma once
#include <optional>
#include <string>

#include "bridge/BridgeEvent.h"
#include "bridge/CallBackInfo.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/host/HostActivity.h"

namespace pw {

// The SDK's one door to the host activity: each ad operation is one host call by method name,
// and the host's event messages (to the object "SDKManager") come back as the eight events.
// Off Android there is no host activity: the calls that show or take down an advert go to the
// test adverts instead (bridge/TestAdvertCalls.h), the others are skipped.
class QVRBridge : public Component {
  public:
    // Set once creation has finished; a copy made with it set removes itself.
    bool isLoad = false;
    // A reward has just completed; swallows the next native banner close.
    bool isComplete = false;

    BridgeEvent RewardCompleteCallBack;
    BridgeEvent RewardFailCallBack;
    BridgeEvent IsRewardAdAvaliable;
    BridgeEvent NativeBannerCloseCallBack;
    BridgeEvent NativeInterstitialCloseCallBack;
    BridgeEvent NativePatchCloseCallBack;
    BridgeEvent InterstitialCloseCallBack;
    BridgeEvent ShowToast;

    QVRBridge();

    static void fields(FieldTable<QVRBridge>& t) {
        t.field("isLoad", &QVRBridge::isLoad).field("isComplete", &QVRBridge::isComplete);
    }

    void InitBanner(const std::string& adId, const std::string& openId, int param, int limit);
    void ShowBanner(int param);
    void CloseBanner(int param);
    void InitInterstitialAd(const std::string& adId, const std::string& openId, int param,
                            int limit);
    void ShowInterstitialAd(int param);
    void InitRewardVideo(const std::string& adId, const std::string& openId, int param, int limit);
    void ShowRewardVideo(int param);
    void InitNativeBanner(const std::string& adId, const std::string& openId, int param, int limit);
    void ShowNativeBanner(int param);
    void CloseNativeBanner(int param);
    void InitNativePatch(const std::string& adId, const std::string& openId, int param, int limit);
    void ShowNativePatch(int param);
    void CloseNativePatch(int param);
    void InitNativeInterstitialAd(const std::string& adId, const std::string& openId, int param,
                                  int limit);
    void ShowNativeInterstitialAd(int param);
    void CloseNativeInterstitialAd(int param);
    void InitSpecAd(const std::string& adId, const std::string& openId, int param, int limit);
    void ShowSpecAd(int param);
    void InitFullVideo(const std::string& adId, const std::string& openId, int param, int limit);
    void ShowFullVideo(int param);
    void InitFallsBanner(int param, int limit);
    void InitFallsInterstitial(int param, int limit);
    void InitFallsRewardVideo(int param, int limit);
    void ShowFallsBanner(int param);
    void CloseFallsBanner(int param);
    void ShowFallsInterstitial(int param);
    void ShowFallsRewardVideo(int param);
    void OnQuitGame();
    void MoreGame();

    // Host event messages; the argument is the JSON text of a CallBackInfo.
    void onAdReady(const std::string& obj);
    void onAdClose(const std::string& obj);
    void onAdShow() {}
    void onAdFailed(const std::string& obj);
    void onAdComplete(const std::string& obj);
    void onAdClick() {}

  protected:
    void onCreate() override;

  private:
    // The waterfall ids of one kind (1 banner, 2 interstitial, 4 rewarded video).
    struct param {
        std::optional<std::string> adid;
        std::optional<std::string> openid;
    };
    param getWaterFallSetting(int type);
    void initWaterFall(const std::string& method, int kind, int slot, int limit);
    void callHost(const std::string& method, const HostArgs& args);
    void exposeMessage(const std::string& name, void (QVRBridge::*handler)(const std::string&));
    void exposeNotice(const std::string& name, void (QVRBridge::*handler)());
    void failReward(const std::string& slot);
    void raiseClosed(const char* method, const CallBackInfo& info);
    // A host message in the trace: its record (null when it has none), the event it raised or
    // null, and why it raised none.
    void traceMessage(const char* method, const CallBackInfo* info, const char* raised,
                      const char* why) const;

    // The host activity found at creation (Android only). Calls go through the engine's bridge,
    // which records each in the trace.
    HostActivity* ao = nullptr;
    bool isRequestReward = false;
};

}  // namespace pw
