// The event side of the bridge: host messages decoded and dispatched by ad-kind code.

#include <variant>

#include "bridge/CallBackInfo.h"
#include "bridge/QVRBridge.h"
#include "engine/core/Runtime.h"

namespace pw {
namespace {

// The text handed to an event for the record's slot number; empty when the record has none.
const std::string& slotText(const CallBackInfo& info) {
    // Static because the function returns a reference: a local empty string would be gone before
    // the event's handlers read it. The other branch refers into info, so the record must outlive
    // the raise.
    static const std::string none;
    return info.param ? *info.param : none;
}

// The record of a message, or absent with a warning naming the fault when it cannot be used.
std::optional<CallBackInfo> readMessage(const char* handler, const std::string& text) {
    std::string error;
    std::optional<CallBackInfo> info = CallBackInfo::parse(text, error);
    // A record is usable only with a type, since every handler chooses its event by it. A numeric
    // type passes too: {"type":60,"param":3} arrives here as "60" and "3".
    if (info && info->type) return info;
    // Parsing succeeded here, so error holds no reason yet; in the other case parse has already
    // filled it.
    if (info) error = "it has no member \"type\"";
    logLine(std::string("QVRBridge.") + handler + ": message ignored, " + error);
    return std::nullopt;
}

bool isRewardType(const CallBackInfo& info) {
    // An unset type compares unequal to both codes, so no check is needed first.
    return info.type == "40" || info.type == "140";
}

// The event a close or failure of each non-reward kind raises.
struct ClosedEvent {
    const char* type;
    // A pointer to member rather than to an event, so one constant table serves every bridge;
    // raiseClosed applies it to its own object.
    BridgeEvent QVRBridge::*event;
    const char* name;
};
constexpr ClosedEvent kClosedEvents[] = {
    {"60", &QVRBridge::NativeBannerCloseCallBack, "NativeBannerCloseCallBack"},
    {"80", &QVRBridge::NativePatchCloseCallBack, "NativePatchCloseCallBack"},
    {"61", &QVRBridge::NativeInterstitialCloseCallBack, "NativeInterstitialCloseCallBack"},
    {"30", &QVRBridge::InterstitialCloseCallBack, "InterstitialCloseCallBack"},
};

// Returns null for a code outside the table, the reward codes included. The pointer refers to the
// static table and stays valid.
const ClosedEvent* closedEvent(const std::string& type) {
    for (const ClosedEvent& e : kClosedEvents) {
        if (type == e.type) return &e;
    }
    return nullptr;
}

constexpr const char* kNoEventForType = "no event for this type";

}  // namespace

void QVRBridge::exposeMessage(const std::string& name,
                              void (QVRBridge::*handler)(const std::string&)) {
    // The name is captured by value because the lambda outlives this call and its argument.
    expose(name, [this, handler, name](const CallArg& arg) {
        // get_if gives null when the message carries no argument or one of another type; the
        // handler is then not called at all.
        if (const std::string* text = std::get_if<std::string>(&arg)) {
            (this->*handler)(*text);
        } else {
            if (runtime().trace().enabled())
                traceMessage(name.c_str(), nullptr, nullptr, "no text");
            logLine("QVRBridge." + name + ": message ignored, it carries no text");
        }
    });
}

// The messages that change nothing are still written to the trace, with their record when they
// carry one.
void QVRBridge::exposeNotice(const std::string& name, void (QVRBridge::*handler)()) {
    expose(name, [this, handler, name](const CallArg& arg) {
        if (runtime().trace().enabled()) {
            const std::string* text = std::get_if<std::string>(&arg);
            std::string error;
            // Parsed for the trace only. A missing or malformed text just leaves the record out,
            // the error is dropped, and the handler runs either way.
            std::optional<CallBackInfo> info =
                text ? CallBackInfo::parse(*text, error) : std::nullopt;
            traceMessage(name.c_str(), info ? &*info : nullptr, nullptr, "nothing to do");
        }
        (this->*handler)();
    });
}

void QVRBridge::traceMessage(const char* method, const CallBackInfo* info, const char* raised,
                             const char* why) const {
    TraceJson m = {{"method", method}};
    if (info) {
        for (auto [name, member] :
             {std::pair{"type", &info->type}, std::pair{"param", &info->param},
              std::pair{"msg", &info->msg}}) {
            // The first star reaches the optional, the second its string. Unset members are left
            // out of the trace entry rather than written as null.
            if (*member) m[name] = **member;
        }
    }
    m["raised"] = raised ? TraceJson(raised) : TraceJson(nullptr);
    // The reason is written only when no event was raised, so callers may pass one
    // unconditionally. A close of type "30" gives raised "InterstitialCloseCallBack" and no why;
    // type "99" gives raised null and "no event for this type".
    if (!raised && why) m["why"] = why;
    m["t"] = traceSeconds(runtime().time().realTime());
    runtime().trace().write("host_message", m);
}

void QVRBridge::onAdReady(const std::string& obj) {
    auto info = readMessage("onAdReady", obj);
    // Only "40" announces a ready advert; "140", a reward code for the other handlers, raises
    // nothing here.
    const bool ready = info && info->type == "40";
    if (runtime().trace().enabled()) {
        traceMessage("onAdReady", info ? &*info : nullptr, ready ? "IsRewardAdAvaliable" : nullptr,
                     info ? kNoEventForType : "not read");
    }
    // Raised after the trace entry is written, so whatever the handlers trace themselves follows
    // the message that caused it. The other handlers keep the same order.
    if (ready) IsRewardAdAvaliable.raise(slotText(*info));
}

void QVRBridge::onAdClose(const std::string& obj) {
    auto info = readMessage("onAdClose", obj);
    if (!info) {
        if (runtime().trace().enabled()) traceMessage("onAdClose", nullptr, nullptr, "not read");
        return;
    }
    // Only a native banner close uses up the flag. After a completed reward the first "60" is
    // swallowed and the second raises its event; a "30" in between is raised as usual and leaves
    // the flag set.
    if (info->type == "60" && isComplete) {
        if (runtime().trace().enabled()) {
            traceMessage("onAdClose", &*info, nullptr, "a reward just completed");
        }
        isComplete = false;
    } else {
        raiseClosed("onAdClose", *info);
    }
}

void QVRBridge::onAdFailed(const std::string& obj) {
    auto info = readMessage("onAdFailed", obj);
    if (!info) {
        if (runtime().trace().enabled()) traceMessage("onAdFailed", nullptr, nullptr, "not read");
        return;
    }
    // Failures of the other kinds share the close events, so a subscriber can't tell a failed
    // advert from a closed one. isComplete isn't consulted here: a failed "60" is raised even just
    // after a reward.
    if (!isRewardType(*info)) {
        raiseClosed("onAdFailed", *info);
        return;
    }
    if (runtime().trace().enabled()) {
        traceMessage("onAdFailed", &*info, isRequestReward ? "RewardFailCallBack" : nullptr,
                     "no rewarded video requested");
    }
    // Without an earlier ShowRewardVideo the failure is only traced, and the player sees no toast.
    if (isRequestReward) failReward(slotText(*info));
}

// A closed or failed native banner, native patch, native interstitial or interstitial.
void QVRBridge::raiseClosed(const char* method, const CallBackInfo& info) {
    // The type must be set, or this dereference is undefined; both callers pass a record that
    // readMessage has accepted.
    const ClosedEvent* closed = closedEvent(*info.type);
    if (runtime().trace().enabled()) {
        traceMessage(method, &info, closed ? closed->name : nullptr, kNoEventForType);
    }
    if (closed) (this->*(closed->event)).raise(slotText(info));
}

void QVRBridge::onAdComplete(const std::string& obj) {
    auto info = readMessage("onAdComplete", obj);
    const bool reward = info && isRewardType(*info);
    if (runtime().trace().enabled()) {
        traceMessage("onAdComplete", info ? &*info : nullptr,
                     reward ? "RewardCompleteCallBack" : nullptr,
                     info ? kNoEventForType : "not read");
    }
    if (!reward) return;
    // Both flags change before the raise. A handler that calls ShowRewardVideo at once sets
    // isRequestReward again, and clearing it afterwards would lose that new request.
    isRequestReward = false;
    isComplete = true;
    RewardCompleteCallBack.raise(slotText(*info));
}

// The player learns of the failure first; the flag stays set for the next failure.
void QVRBridge::failReward(const std::string& slot) {
    bool english = runtime().platform().systemLanguage == "English";
    // This event carries the text to display, unlike the others, which carry the slot. Any system
    // language but "English" gets the Chinese text.
    ShowToast.raise(english ? "Advertisement request failed" : "广告加载失败");
    RewardFailCallBack.raise(slot);
}

}  // namespace pw
