// The host's outcomes (rewarded videos completed, failed or ready; interstitials closed) and the
// manager's small services: reward availability, toasts, more games and the SDK log.

#include <optional>

#include "ads/manager/QVROrvoAdManager.h"
#include "ads/manager/ShortestDecimal.h"
#include "bridge/QVRBridge.h"
#include "engine/assets/JsonInput.h"
#include "engine/core/Runtime.h"
#include "sdktools/QVRTools.h"

namespace pw {
namespace {

// Runs a present callback stored for the slot and then forgets it; absent ones stay.
void runAndRemove(std::map<int, Callback>& dict, int slot) {
    auto it = dict.find(slot);
    if (it == dict.end() || !it->second) return;
    Callback callBack = it->second;
    callBack();
    dict.erase(slot);
}

// What a handler finds stored for the slot, as the trace tells it: a callback it runs, an
// absent one, or nothing.
const char* stored(const std::map<int, Callback>& dict, int slot) {
    auto it = dict.find(slot);
    if (it == dict.end()) return "none";
    return it->second ? "ran" : "absent";
}

}  // namespace

void QVROrvoAdManager::RewardVideo(const std::string& param) {
    auto slot = integerOfText<int>(param);
    if (tracing()) {
        traceOutcome("RewardVideo", param,
                     slot ? TraceJson{{"callback", stored(rewardCompleteDict, *slot)}}
                          : TraceJson::object());
    }
    if (!slot) return;
    auto it = rewardCompleteDict.find(*slot);
    if (it == rewardCompleteDict.end()) return;
    Callback callBack = it->second;
    if (callBack) callBack();
    rewardCompleteDict.erase(*slot);
}

// One failure slot serves the whole manager: the failure callback of the latest request.
void QVROrvoAdManager::RewardFailVideo(const std::string& param) {
    if (tracing())
        traceOutcome("RewardFailVideo", param, {{"callback", stored(rewardFailDict, 0)}});
    runAndRemove(rewardFailDict, 0);
}

void QVROrvoAdManager::RewardIsReady(const std::string& param) {
    if (tracing()) traceOutcome("RewardIsReady", param, TraceJson::object());
    if (auto slot = integerOfText<int>(param)) rewardReadyDict[*slot] = true;
}

void QVROrvoAdManager::InterstitialClose(const std::string& param) {
    closeWith("InterstitialClose", interstitialCloseDict, interstitialClosePauseDict, param);
}

void QVROrvoAdManager::NativeInterstitialClose(const std::string& param) {
    closeWith("NativeInterstitialClose", nativeInterstitialCloseDict,
              nativeInterstitialClosePauseDict, param);
}

// The game's close callback runs first, while the game may still be paused; then the resume.
void QVROrvoAdManager::closeWith(const char* handler, CallbackDict& closeDict,
                                 CallbackDict& pauseDict, const std::string& param) {
    auto slot = integerOfText<int>(param);
    if (tracing()) {
        traceOutcome(handler, param,
                     slot ? TraceJson{{"callback", stored(closeDict, *slot)},
                                      {"resume", stored(pauseDict, *slot)}}
                          : TraceJson::object());
    }
    if (!slot) return;
    runAndRemove(closeDict, *slot);
    runAndRemove(pauseDict, *slot);
}

void QVROrvoAdManager::NativeBannerClose(const std::string& param) {
    if (tracing()) traceOutcome("NativeBannerClose", param, TraceJson::object());
}

void QVROrvoAdManager::NativePatchClose(const std::string& param) {
    if (tracing()) traceOutcome("NativePatchClose", param, TraceJson::object());
}

bool QVROrvoAdManager::IsRewardAdAvaliable(const std::string& key) const {
    const QVRShowAD* record = registered(key);
    if (!record) return false;
    auto it = rewardReadyDict.find(record->param);
    return it != rewardReadyDict.end() && it->second;
}

// Texts asked for before the tools object exists wait in msgArr until it is created.
void QVROrvoAdManager::ShowToast(const std::string& msg) {
    if (QVRTools* t = tools()) {
        t->ShowToast(msg, 70);
    } else {
        msgArr.push_back(msg);
    }
}

void QVROrvoAdManager::ShowMoreGame() {
    if (QVRBridge* b = bridge()) b->MoreGame();
}

void QVROrvoAdManager::ShowLog(std::string_view msg) {
    if (!isLog) return;
    Log& log = runtime().log();
    if (log.enabled()) log.write(std::string("qvr:::").append(msg));
}

void QVROrvoAdManager::ShowLog(int msg) {
    if (isLog) ShowLog(std::to_string(msg));
}

void QVROrvoAdManager::ShowLog(float msg) {
    if (isLog) ShowLog(shortestDecimal(msg));
}

}  // namespace pw
