// The event side of the bridge: host messages decoded and dispatched by ad-kind code.

#include <variant>

#include "bridge/CallBackInfo.h"
#include "bridge/QVRBridge.h"
#include "engine/core/Runtime.h"

namespace pw {
namespace {

// The text handed to an event for the record's slot number; empty when the record has none.
const std::string& slotText(const CallBackInfo& info) {
    static const std::string none;
    return info.param ? *info.param : none;
}

// The record of a message, or absent with a warning naming the fault when it cannot be used.
std::optional<CallBackInfo> readMessage(const char* handler, const std::string& text) {
    std::string error;
    std::optional<CallBackInfo> info = CallBackInfo::parse(text, error);
    if (info && info->type) return info;
    if (info) error = "it has no member \"type\"";
    logLine(std::string("QVRBridge.") + handler + ": message ignored, " + error);
    return std::nullopt;
}

bool isRewardType(const CallBackInfo& info) {
    return info.type == "40" || info.type == "140";
}

}  // namespace

void QVRBridge::exposeMessage(const std::string& name,
                              void (QVRBridge::*handler)(const std::string&)) {
    expose(name, [this, handler, name](const CallArg& arg) {
        if (const std::string* text = std::get_if<std::string>(&arg)) {
            (this->*handler)(*text);
        } else {
            logLine("QVRBridge." + name + ": message ignored, it carries no text");
        }
    });
}

void QVRBridge::onAdReady(const std::string& obj) {
    auto info = readMessage("onAdReady", obj);
    if (info && info->type == "40") IsRewardAdAvaliable.raise(slotText(*info));
}

void QVRBridge::onAdClose(const std::string& obj) {
    auto info = readMessage("onAdClose", obj);
    if (!info) return;
    const std::string& slot = slotText(*info);
    if (info->type == "60" && isComplete) {
        isComplete = false;
    } else {
        raiseClosed(*info->type, slot);
    }
}

void QVRBridge::onAdFailed(const std::string& obj) {
    auto info = readMessage("onAdFailed", obj);
    if (!info) return;
    const std::string& slot = slotText(*info);
    if (isRewardType(*info)) {
        if (isRequestReward) failReward(slot);
    } else {
        raiseClosed(*info->type, slot);
    }
}

// A closed or failed native banner, native patch, native interstitial or interstitial.
void QVRBridge::raiseClosed(const std::string& type, const std::string& slot) {
    if (type == "60") {
        NativeBannerCloseCallBack.raise(slot);
    } else if (type == "80") {
        NativePatchCloseCallBack.raise(slot);
    } else if (type == "61") {
        NativeInterstitialCloseCallBack.raise(slot);
    } else if (type == "30") {
        InterstitialCloseCallBack.raise(slot);
    }
}

void QVRBridge::onAdComplete(const std::string& obj) {
    auto info = readMessage("onAdComplete", obj);
    if (!info || !isRewardType(*info)) return;
    isRequestReward = false;
    isComplete = true;
    RewardCompleteCallBack.raise(slotText(*info));
}

// The player learns of the failure first; the flag stays set for the next failure.
void QVRBridge::failReward(const std::string& slot) {
    bool english = runtime().platform().systemLanguage == "English";
    ShowToast.raise(english ? "Advertisement request failed" : "广告加载失败");
    RewardFailCallBack.raise(slot);
}

}  // namespace pw
