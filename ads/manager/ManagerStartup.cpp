// The manager's creation step: editor switches, bridge and tools objects, event subscriptions,
// and the channel's placements (host init calls with slot sharing, show and close records).

#include <utility>

#include "ads/manager/QVROrvoAdManager.h"
#include "ads/model/AdDataReader.h"
#include "ads/model/QVREditorTools.h"
#include "bridge/QVRBridge.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Runtime.h"
#include "sdktools/QVRTools.h"

namespace pw {
namespace {

using Handler = void (QVROrvoAdManager::*)(const std::string&);

// Pairs a bridge event with its handler, both as member pointers, so that one index into the table
// serves subscribing, the stored token and unsubscribing.
struct Subscription {
    BridgeEvent QVRBridge::*event;
    Handler handler;
};

// The toast event first (subscribed before the tools exist), then the outcome events.
constexpr std::array<Subscription, 8> kSubscriptions = {{
    {&QVRBridge::ShowToast, &QVROrvoAdManager::ShowToast},
    {&QVRBridge::RewardCompleteCallBack, &QVROrvoAdManager::RewardVideo},
    {&QVRBridge::RewardFailCallBack, &QVROrvoAdManager::RewardFailVideo},
    {&QVRBridge::NativeInterstitialCloseCallBack, &QVROrvoAdManager::NativeInterstitialClose},
    {&QVRBridge::NativeBannerCloseCallBack, &QVROrvoAdManager::NativeBannerClose},
    {&QVRBridge::NativePatchCloseCallBack, &QVROrvoAdManager::NativePatchClose},
    {&QVRBridge::InterstitialCloseCallBack, &QVROrvoAdManager::InterstitialClose},
    {&QVRBridge::IsRewardAdAvaliable, &QVROrvoAdManager::RewardIsReady},
}};

constexpr const char* kBridgeTemplate = "QVRAdBridge";
constexpr const char* kToolsTemplate = "QVRTools";

// The host initialises these kinds by slot and limit alone, without an ad id, so registerAsset
// does not let them share a slot through the id.
bool isWaterfall(InitAdType t) {
    return t == InitAdType::initFallsBanner || t == InitAdType::initFallsInterstitial ||
           t == InitAdType::initFallsRewardVideo;
}

// An unset key and an empty one both count as no key, and registerAsset then makes no record for
// it.
bool nonEmpty(const std::optional<std::string>& text) {
    return text && !text->empty();
}

// The id a template unit is initialised with: plain on P_4399, else "templet_" in front.
std::string templateId(Channel channel, const std::string& adId) {
    return channel == Channel::P_4399 ? adId : "templet_" + adId;
}

}  // namespace

QVROrvoAdManager::QVROrvoAdManager() {
    // The test adverts report their interstitial's close by name, with the slot's decimal text:
    // as a native interstitial's, or as a plain one's when it stood in for that kind.
    for (const auto& [name, method] :
         {std::pair{"NativeInterstitialClose", &QVROrvoAdManager::NativeInterstitialClose},
          std::pair{"InterstitialClose", &QVROrvoAdManager::InterstitialClose}}) {
        // The slot may come as text or as an int. The handlers parse decimal text, so an int 3 is
        // passed on as "3"; an argument of another type is ignored.
        expose(name, [this, handler = method](const CallArg& arg) {
            if (auto* text = std::get_if<std::string>(&arg)) (this->*handler)(*text);
            if (auto* number = std::get_if<int>(&arg)) (this->*handler)(std::to_string(*number));
        });
    }
}

QVROrvoAdManager* QVROrvoAdManager::Live() {
    Runtime* rt = Runtime::current();
    QVROrvoAdManager* manager = rt ? rt->findObjectOfType<QVROrvoAdManager>() : nullptr;
    // A manager that has not passed startable still has isLoad false and counts as absent, even
    // while its object exists.
    return manager && manager->isLoad ? manager : nullptr;
}

// The order of steps matters. copyEditor sets the channel, which createTools and InitAdParam read,
// and isLog, without which ShowLog writes nothing. InitAd needs the bridge, and the outcome
// handlers are subscribed before any unit is initialised, so an outcome reported during
// initialisation finds its handler.
void QVROrvoAdManager::onCreate() {
    if (!startable()) return;
    Runtime& rt = runtime();
    isLoad = true;
    rt.keepAcrossLoads(object());
    copyEditor();
    createBridge();
    createTools();
    subscribeOutcomes();
    InitAdParam();
    sceneToken_ = rt.sceneLoaded.subscribe([this](const Scene& s) { onSceneLoaded(s); });
}

// Without the editor asset or the bridge and tools templates the SDK cannot start: one error
// line, and the manager removes itself, so the facade finds no manager.
bool QVROrvoAdManager::startable() {
    Runtime& rt = runtime();
    std::string missing;
    auto note = [&missing](const std::string& what) {
        missing += (missing.empty() ? "" : ", ") + what;
    };
    // The checks go on past the first miss so that one line lists them all. With both templates
    // absent it ends: missing the template "QVRAdBridge", the template "QVRTools".
    if (!adEditor.path) {
        note("the editor reference adEditor");
    } else if (!rt.resources().findResource(*adEditor.path)) {
        note("the editor asset \"" + *adEditor.path + "\"");
    }
    for (const char* name : {kBridgeTemplate, kToolsTemplate}) {
        if (!rt.resources().findResource(name)) note("the template \"" + std::string(name) + "\"");
    }
    if (missing.empty()) return true;
    rt.log().write("ad SDK not started: missing " + missing);
    setEnabled(false);
    rt.destroy(&object());
    return false;
}

void QVROrvoAdManager::copyEditor() {
    Runtime& rt = runtime();
    const Json& options = rt.platform().launchOptions;
    // The launch options may carry an "editor" entry that is handed to the loader with the asset;
    // without one, an empty object is passed.
    auto overrides = options.find("editor");
    const QVROrvoAdEditor editor =
        loadAdEditor(rt.resources(), overrides != options.end() ? *overrides : Json::object(),
                     rt.platform().editorSource);
    channel = editor.channel;
    isRefresh = editor.isRefresh;
    setBannerIntervalTime = editor.setBannerIntervalTime;
    isTest = editor.isTest;
    testAds = editor.testAds;
    isLog = editor.isLog;
}

void QVROrvoAdManager::createBridge() {
    SceneObject* made = runtime().instantiateResource(kBridgeTemplate);
    QVRBridge* created = made ? made->getComponent<QVRBridge>() : nullptr;
    // startable proved only that the template exists. Its component is checked here, and a
    // template without it throws instead of removing the manager quietly.
    if (!created) {
        throw AssetError(std::string("resources/") + kBridgeTemplate + ".json", "",
                         "the template carries no QVRBridge");
    }
    qvrBridge = created;
    subscribe(*created, 0);
}

void QVROrvoAdManager::createTools() {
    qvrToolsObj = runtime().instantiateResource(kToolsTemplate);
    QVRTools* made = tools();
    if (!made) {
        throw AssetError(std::string("resources/") + kToolsTemplate + ".json", "",
                         "the template carries no QVRTools");
    }
    made->SetChannel(channel);
    // Texts queued while there was no tools object are shown now in the order they came, with the
    // same 70 that ShowToast passes; later ones go straight to the tools.
    for (const std::string& msg : msgArr) made->ShowToast(msg, 70);
    msgArr.clear();
}

void QVROrvoAdManager::subscribeOutcomes() {
    // Starts at 1 because createBridge has already subscribed entry 0, the toast event.
    // Subscribing it again would show each toast twice and overwrite the token onDestroy needs to
    // remove the first subscription.
    for (std::size_t i = 1; i < kSubscriptions.size(); ++i) subscribe(*qvrBridge, i);
}

void QVROrvoAdManager::subscribe(QVRBridge& b, std::size_t i) {
    Handler handler = kSubscriptions[i].handler;
    // The token is stored at the event's own table index, where onDestroy looks for it. The lambda
    // holds a bare this, so the subscription must not outlive the manager.
    bridgeTokens_[i] =
        (b.*kSubscriptions[i].event).subscribe([this, handler](const std::string& p) {
            (this->*handler)(p);
        });
}

void QVROrvoAdManager::onDestroy() {
    // A manager refused by startable has neither a scene token nor a bridge, so nothing is
    // unsubscribed for it.
    if (sceneToken_) runtime().sceneLoaded.unsubscribe(*sceneToken_);
    QVRBridge* b = bridge();
    if (!b) return;
    for (std::size_t i = 0; i < kSubscriptions.size(); ++i) {
        (b->*kSubscriptions[i].event).unsubscribe(bridgeTokens_[i]);
    }
}

void QVROrvoAdManager::InitAdParam() {
    const std::string name = channelName(channel);
    ShowLog("current channel:" + name);
    adParam = loadAdDataFolder(runtime().resources(), "Ad/Init/" + name, hashes_);
    // Load order counts here: the first asset with a given ad id claims the slot that later
    // matching assets take over.
    for (const auto& asset : adParam) registerAsset(*asset);
}

// An unset ad id is reported and then treated as the empty id.
void QVROrvoAdManager::registerAsset(AdData& ad) {
    if (!ad.adId) ShowLog("error adid is null");
    const std::string adId = ad.adId.value_or("");
    // The slot must be settled before the records are made below, because shareSlot may rewrite
    // ad.param and the records copy their settings from the asset.
    if (isWaterfall(ad.adType) || !shareSlot(ad, adId)) {
        InitAd(ad.adType, adId, ad.openId, ad.param, ad.limit, ad.style);
    }
    if (nonEmpty(ad.closeKey)) CreateQVRShowAD(ad, 0);
    if (nonEmpty(ad.showKey)) CreateQVRShowAD(ad, 1);
}

// An asset naming an ad unit already initialised (same id, kind and open id) takes its slot.
bool QVROrvoAdManager::shareSlot(AdData& ad, const std::string& adId) const {
    auto it = adInitPool.find(adId);
    if (it == adInitPool.end() || it->second.adType != ad.adType ||
        it->second.openId != ad.openId) {
        return false;
    }
    // If id "a7" was initialised in slot 3 and a second asset with the same id, kind and open id
    // has slot 5, the second is changed to 3 and the host gets no second init call.
    ad.param = it->second.param;
    return true;
}

void QVROrvoAdManager::InitAd(InitAdType adType, const std::string& adId, const std::string& openId,
                              int param, int limit, const std::string& style) {
    // Recorded even when there is no bridge to call. An asset with the same id but another kind or
    // open id replaces the entry, so later assets are compared with the newest one.
    adInitPool[adId] = Ads{param, adType, openId};
    QVRBridge* b = bridge();
    if (!b) return;
    using T = InitAdType;
    switch (adType) {
        case T::initBanner:
            return b->InitBanner(adId, openId, param, limit);
        case T::initInterstitialAd:
            return b->InitInterstitialAd(adId, openId, param, limit);
        case T::initNativeBanner:
            // The style is folded into the id the host receives: style "2" with id "a7" gives
            // "NativeBanner2_a7".
            return b->InitNativeBanner("NativeBanner" + style + "_" + adId, openId, param, limit);
        case T::initNativeInterstitialAd:
            return b->InitNativeInterstitialAd("NativeStyle" + style + "_" + adId, openId, param,
                                               limit);
        case T::initRewardVideo:
            return b->InitRewardVideo(adId, openId, param, limit);
        case T::initNativePatch:
            return b->InitNativePatch("NativePatch" + style + "_" + adId, openId, param, limit);
        case T::initNativeInterstitialTemplate:
            // Template kinds use the same host calls as the native kinds and differ in the id they
            // pass, which carries no style.
            return b->InitNativeInterstitialAd(templateId(channel, adId), openId, param, limit);
        case T::initNativeBannerTemplate:
            return b->InitNativeBanner(templateId(channel, adId), openId, param, limit);
        case T::initIcon:
            return b->InitSpecAd(adId, openId, param, limit);
        case T::initFullVideo:
            return;
        case T::initInterstitialVideoAd:
            // Shares the plain interstitial's host call; the prefix sets it apart, so "a7" is sent
            // as "video_a7".
            return b->InitInterstitialAd("video_" + adId, openId, param, limit);
        case T::initFallsBanner:
            return b->InitFallsBanner(param, limit);
        case T::initFallsInterstitial:
            return b->InitFallsInterstitial(param, limit);
        case T::initFallsRewardVideo:
            return b->InitFallsRewardVideo(param, limit);
    }
}

// A type of 1 builds the show key's record and 0 the close key's; GetTyep receives the same number
// along with the asset's kind.
void QVROrvoAdManager::CreateQVRShowAD(const AdData& ad, int type) {
    QVRShowAD record;
    record.isClose = type != 1;
    record.key = type == 1 ? ad.showKey : ad.closeKey;
    record.showAdType = QVREditorTools::GetTyep(ad.adType, type);
    record.copySettings(ad);
    if (record.isClose) {
        // Using the close key stops the show key's automatic re-requests.
        if (ad.isRefresh) {
            record.isRemoveKey = true;
            record.removeKey = ad.showKey;
        }
    } else if (record.isBannerRefreshForScene) {
        // onSceneLoaded walks this separate list of copies. The copy has to be taken before the
        // record is moved into showAdList below.
        sceneBanners.push_back(record);
    }
    showAdList.push_back(std::move(record));
}

QVRBridge* QVROrvoAdManager::bridge() const {
    return qvrBridge.get();
}

QVRTools* QVROrvoAdManager::tools() const {
    // Null until createTools has run, which is how ShowToast knows to queue a text instead of
    // showing it.
    SceneObject* o = qvrToolsObj.get();
    return o ? o->getComponent<QVRTools>() : nullptr;
}

}  // namespace pw
