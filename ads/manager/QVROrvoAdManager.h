#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/facade/Callback.h"
#include "ads/manager/AdEditorRef.h"
#include "ads/manager/GateState.h"
#include "ads/manager/KeyedPool.h"
#include "ads/model/AdData.h"
#include "ads/model/AdRecords.h"
#include "ads/model/Channel.h"
#include "ads/model/IdentityHashes.h"
#include "ads/model/QVRShowAD.h"
#include "bridge/BridgeEvent.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/log/Trace.h"

namespace pw {

class QVRBridge;
class QVRTools;
struct Scene;

// The ad SDK's one manager: it loads the channel's placements, initialises their ad units on the
// host, passes every request through its gates and timers, keeps one banner up, and runs the
// game's callbacks when the host reports an outcome. Created once at start-up from the template
// "QVROrvoAdMananger"; lives across scene loads.
class QVROrvoAdManager : public Component {
  public:
    // A placement record shared between the pool that owns it and the delayed requests made
    // from it, so that a request mutates the working copy it was made from.
    using ShowAdRef = std::shared_ptr<QVRShowAD>;

    // The authored reference to the editor asset, set in the template.
    AdEditorRef adEditor;

    QVROrvoAdManager();

    static void fields(FieldTable<QVROrvoAdManager>& t) {
        t.field("adEditor", &QVROrvoAdManager::adEditor);
    }

    // The started manager of the current runtime, or null.
    static QVROrvoAdManager* Live();

    bool loaded() const { return isLoad; }
    Channel GetChannel() const { return channel; }

    // Requests the placement `key`; either callback may be absent.
    void ShowAD(const std::string& key, const Callback& callBack, const Callback& failCallBack);
    // A fresh copy of the first record registered under `key`, or null.
    ShowAdRef SearchAdParam(const std::string& key) const;

    // The current banner: the pair last set, and setting it shows or takes down a banner.
    const std::pair<std::string, bool>& ShowBannerAble() const { return showBannerAble; }
    void SetShowBannerAble(const std::string& key, bool show);

    // Host outcomes; each takes the host slot number as decimal text.
    void RewardVideo(const std::string& param);
    void RewardFailVideo(const std::string& param);
    void RewardIsReady(const std::string& param);
    void InterstitialClose(const std::string& param);
    void NativeInterstitialClose(const std::string& param);
    void NativeBannerClose(const std::string& param);
    void NativePatchClose(const std::string& param);

    bool IsRewardAdAvaliable(const std::string& key) const;
    void ShowToast(const std::string& msg);
    void ShowMoreGame();
    // Writes "qvr:::" and the message to the log when logging is on; nothing is formatted when
    // it is off.
    void ShowLog(std::string_view msg);
    void ShowLog(int msg);
    void ShowLog(float msg);

    // The gates of every placement, the pause and the current banner as they stand; reading
    // them changes nothing.
    GateState gateState() const;

  protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

  private:
    using CallbackDict = std::map<int, Callback>;

    // Start-up.
    bool startable();
    void copyEditor();
    void createBridge();
    void createTools();
    void subscribeOutcomes();
    // Subscribes the handler of entry i of the event table (0: the toast event).
    void subscribe(QVRBridge& b, std::size_t i);
    void InitAdParam();
    void registerAsset(AdData& ad);
    bool shareSlot(AdData& ad, const std::string& adId) const;
    void InitAd(InitAdType adType, const std::string& adId, const std::string& openId, int param,
                int limit, const std::string& style);
    void CreateQVRShowAD(const AdData& ad, int type);

    // Requests.
    const QVRShowAD* registered(const std::string& key) const;
    static ShowAdRef GetQVRShowAd(const QVRShowAD& ad);
    void ShowAdData(const std::string& key, const Callback& callBack);
    ShowAdRef workingCopy(const std::string& key);
    bool firstRequestLock(const std::string& key, QVRShowAD& ad);
    bool requestCounting(const std::string& key, QVRShowAD& ad);
    void startDelay(const ShowAdRef& ad, const Callback& callBack);
    Task DelayTimeAd(float time, ShowAdRef showAdData, Callback callBack);
    // `by` names the caller in the trace: a request after its delay, or banner management.
    void RequestAd(QVRShowAD* adShow, int param, const Callback& callBack,
                   const char* by = "request");
    bool coolDown(QVRShowAD& ad);
    Callback pause(const QVRShowAD& ad);
    // Returns the bridge operation it called, or null when the record's kind does nothing.
    const char* dispatch(const QVRShowAD& ad, int param, const Callback& callBack,
                         const Callback& resume);
    void ShowRewardVideo(int param, const Callback& callBack, bool isFalls);

    // Timers and banners.
    void countDownCoolDowns(float delta);
    void rerequestRefreshes(float delta);
    void advanceBannerTimer(float delta);
    void takeDownBanner();
    void onSceneLoaded(const Scene& scene);

    // Outcomes.
    void closeWith(const char* handler, CallbackDict& closeDict, CallbackDict& pauseDict,
                   const std::string& param);

    // The trace of decisions: every request with its gate and figures, every dispatch, banner
    // change and host outcome handled. Nothing is built while nobody reads the trace.
    bool tracing() const;
    // Writes the event with the real time of the frame as its last member.
    void writeTrace(const char* ev, TraceJson members) const;
    // The members a request's event starts with: key, caller and the record's kind and slot.
    TraceJson requestMembers(const std::string& key, const QVRShowAD* ad, const char* result) const;
    void traceRequest(const std::string& key, const QVRShowAD* ad, const char* result,
                      TraceJson figures = TraceJson::object()) const;
    void tracePassed(const std::string& key, const QVRShowAD& ad, bool counted) const;
    void traceDispatch(const QVRShowAD& ad, int param, const char* by, const char* result,
                       TraceJson figures) const;
    // `down` is the current banner the change takes down, if any.
    void traceBanner(const std::string& key, bool show, const char* result,
                     const QVRShowAD* down) const;
    void traceOutcome(const char* handler, const std::string& param, TraceJson figures) const;
    QVRBridge* bridge() const;
    QVRTools* tools() const;

    Channel channel = Channel::NONE;
    bool isLoad = false;
    std::vector<QVRShowAD> showAdList;
    std::vector<std::unique_ptr<AdData>> adParam;
    CallbackDict rewardCompleteDict;
    CallbackDict rewardFailDict;
    std::map<int, bool> rewardReadyDict;
    CallbackDict nativeInterstitialCloseDict;
    CallbackDict nativeInterstitialClosePauseDict;
    CallbackDict interstitialCloseDict;
    CallbackDict interstitialClosePauseDict;
    bool isTest = false;
    bool isRefresh = false;
    std::pair<std::string, bool> showBannerAble;
    ShowAdRef bannerParam;
    float setBannerIntervalTime = 0.0f;
    float timer = 0.0f;
    KeyedPool<int> intervalPool;
    KeyedPool<ShowAdRef> adParamPool;
    KeyedPool<float> CDTimePool;
    KeyedPool<float> adRefreshPool;
    std::map<std::string, Ads> adInitPool;
    bool testAds = false;
    bool isLog = false;
    bool isSceneRefresh = false;
    std::vector<QVRShowAD> sceneBanners;
    Ref<QVRBridge> qvrBridge;
    bool isPause = false;
    ObjectRef qvrToolsObj;
    std::vector<std::string> msgArr;

    // Who makes the request being handled, for the trace: the game, the automatic re-request
    // or a scene banner.
    const char* requestBy_ = "game";
    // The time scale in force before the current pause.
    float pausedTimeScale_ = 1.0f;
    // Issues slot numbers to the channel's data assets that author none.
    IdentityHashes hashes_;
    std::array<BridgeEvent::Token, 8> bridgeTokens_{};
    std::optional<Signal<const Scene&>::Token> sceneToken_;
};

}  // namespace pw
