/*
 * Turns each ad operation into one host call by method name, with the arguments passed on in a
 * fixed order. The show, close and init methods go through callHost, which picks the host or the
 * test adverts from what onCreate found, so onCreate has to run before a call can reach the host.
 * The waterfall inits take a detour: they first ask the host for a pair of ids and then send these
 * along. Replies don't come back as return values but as messages, to the handlers the constructor
 * registers under the host's names.
 */
#include "bridge/QVRBridge.h"

#include "bridge/TestAdvertCalls.h"
#include "engine/core/Runtime.h"

namespace pw {

// Binds the message names the host sends to their handlers. Handlers that read the JSON text go
// through exposeMessage, the two that ignore it through exposeNotice. The strings are matched by
// name at run time, so renaming a method here must leave its string alone.
QVRBridge::QVRBridge() {
    exposeMessage("onAdReady", &QVRBridge::onAdReady);
    exposeMessage("onAdClose", &QVRBridge::onAdClose);
    exposeMessage("onAdFailed", &QVRBridge::onAdFailed);
    exposeMessage("onAdComplete", &QVRBridge::onAdComplete);
    exposeNotice("onAdShow", &QVRBridge::onAdShow);
    exposeNotice("onAdClick", &QVRBridge::onAdClick);
}

void QVRBridge::onCreate() {
    object().setName("SDKManager");
    Runtime& rt = runtime();
    // The flag is a listed field, so a copy of a bridge that has finished creation arrives with it
    // already true. Such a copy leaves here, before it takes the activity or is kept across loads,
    // and its ao stays null.
    if (isLoad) {
        rt.destroy(&object());
        return;
    }
    if (rt.platform().android) ao = rt.host().activity();
    isLoad = true;
    rt.keepAcrossLoads(object());
}

void QVRBridge::callHost(const std::string& method, const HostArgs& args) {
    // Three cases: with an activity the call goes to the host; off Android it goes to the test
    // adverts; on Android without an activity it is dropped silently.
    if (ao) {
        runtime().host().call(method, args);
    } else if (!runtime().platform().android) {
        callTestAdverts(runtime(), method, args);
    }
}

QVRBridge::param QVRBridge::getWaterFallSetting(int type) {
    // Without an activity both ids stay unset, which tells initWaterFall to make no call. An empty
    // string from the host still counts as an id.
    if (!ao) return {};
    HostBridge& host = runtime().host();
    // The first argument selects the id, 0 for adid and 1 for openid; the second is the ad kind.
    std::string adid = host.callString("getWaterFallSetting", {0, type});
    std::string openid = host.callString("getWaterFallSetting", {1, type});
    return {std::move(adid), std::move(openid)};
}

// The kind only selects the ids; the host call itself carries slot and limit.
// InitFallsRewardVideo(3, 5) asks for the ids with {0, 4} and {1, 4}, then calls
// initWaterFallRewardAd with both ids, 3 and 5.
void QVRBridge::initWaterFall(const std::string& method, int kind, int slot, int limit) {
    param ids = getWaterFallSetting(kind);
    // The ids are absent only when there is no host activity to call.
    if (ids.adid && ids.openid) callHost(method, {*ids.adid, *ids.openid, slot, limit});
}

void QVRBridge::InitBanner(const std::string& adId, const std::string& openId, int param,
                           int limit) {
    callHost("initBanner", {adId, openId, param, limit});
}
void QVRBridge::ShowBanner(int param) {
    callHost("showBanner", {param});
}
void QVRBridge::CloseBanner(int param) {
    callHost("closeBanner", {param});
}
void QVRBridge::InitInterstitialAd(const std::string& adId, const std::string& openId, int param,
                                   int limit) {
    callHost("initInterstitialAd", {adId, openId, param, limit});
}
void QVRBridge::ShowInterstitialAd(int param) {
    callHost("showInterstitialAd", {param});
}
void QVRBridge::InitRewardVideo(const std::string& adId, const std::string& openId, int param,
                                int limit) {
    callHost("initRewardVideo", {adId, openId, param, limit});
}
void QVRBridge::ShowRewardVideo(int param) {
    // Set before the call, so that a failure reported while the call is still running already
    // finds the request and raises its events.
    isRequestReward = true;
    callHost("showRewardVideo", {param});
}
void QVRBridge::InitNativeBanner(const std::string& adId, const std::string& openId, int param,
                                 int limit) {
    callHost("initNativeBanner", {adId, openId, param, limit});
}
void QVRBridge::ShowNativeBanner(int param) {
    callHost("showNativeBanner", {param});
}
void QVRBridge::CloseNativeBanner(int param) {
    callHost("closeNativeBanner", {param});
}
void QVRBridge::InitNativePatch(const std::string& adId, const std::string& openId, int param,
                                int limit) {
    callHost("initNativePatch", {adId, openId, param, limit});
}
void QVRBridge::ShowNativePatch(int param) {
    callHost("showNativePatch", {param});
}
void QVRBridge::CloseNativePatch(int param) {
    callHost("closeNativePatch", {param});
}
void QVRBridge::InitNativeInterstitialAd(const std::string& adId, const std::string& openId,
                                         int param, int limit) {
    callHost("initNativeInterstitialAd", {adId, openId, param, limit});
}
void QVRBridge::ShowNativeInterstitialAd(int param) {
    callHost("showNativeInterstitialAd", {param});
}
void QVRBridge::CloseNativeInterstitialAd(int param) {
    callHost("closeNativeInterstitialAd", {param});
}
void QVRBridge::InitSpecAd(const std::string& adId, const std::string& openId, int param,
                           int limit) {
    callHost("initSpecAd", {adId, openId, param, limit});
}
void QVRBridge::ShowSpecAd(int param) {
    callHost("showSpecAd", {param});
}
void QVRBridge::InitFullVideo(const std::string& adId, const std::string& openId, int param,
                              int limit) {
    callHost("initFullVideo", {adId, openId, param, limit});
}
void QVRBridge::ShowFullVideo(int param) {
    callHost("showFullVideo", {param});
}
void QVRBridge::InitFallsBanner(int param, int limit) {
    initWaterFall("initWaterFallBannerAd", 1, param, limit);
}
void QVRBridge::InitFallsInterstitial(int param, int limit) {
    initWaterFall("initWaterFallInterstitialAd", 2, param, limit);
}
void QVRBridge::InitFallsRewardVideo(int param, int limit) {
    initWaterFall("initWaterFallRewardAd", 4, param, limit);
}
void QVRBridge::ShowFallsBanner(int param) {
    callHost("showWaterFallBannerAd", {param});
}
void QVRBridge::CloseFallsBanner(int param) {
    logLine("关闭banner");
    callHost("closeWaterFallBannerAd", {param});
}
void QVRBridge::ShowFallsInterstitial(int param) {
    callHost("showWaterFallInterstitialAd", {param});
}
void QVRBridge::ShowFallsRewardVideo(int param) {
    callHost("showWaterFallRewardAd", {param});
}
void QVRBridge::OnQuitGame() {
    callHost("onQuitGame", {});
}
void QVRBridge::MoreGame() {
    callHost("jump", {3});
}

}  // namespace pw
