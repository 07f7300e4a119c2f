// The manager's decisions in the trace: what each request met at its gates, what each dispatch
// did, and what each host outcome ran. The events are built only while the trace is read.

#include "ads/manager/QVROrvoAdManager.h"
#include "engine/assets/JsonInput.h"
#include "engine/core/Runtime.h"

namespace pw {

bool QVROrvoAdManager::tracing() const {
    return runtime().trace().enabled();
}

void QVROrvoAdManager::writeTrace(const char* ev, TraceJson members) const {
    members["t"] = traceSeconds(runtime().time().realTime());
    runtime().trace().write(ev, members);
}

TraceJson QVROrvoAdManager::requestMembers(const std::string& key, const QVRShowAD* ad,
                                           const char* result) const {
    TraceJson m = {{"key", key}, {"by", requestBy_}};
    if (ad) {
        m["kind"] = nameOf(ad->showAdType);
        m["slot"] = ad->param;
    }
    m["result"] = result;
    return m;
}

void QVROrvoAdManager::traceRequest(const std::string& key, const QVRShowAD* ad, const char* result,
                                    TraceJson figures) const {
    TraceJson m = requestMembers(key, ad, result);
    for (auto& [name, value] : figures.items()) m[name] = value;
    writeTrace("ad_request", std::move(m));
}

void QVROrvoAdManager::traceOutcome(const char* handler, const std::string& param,
                                    TraceJson figures) const {
    TraceJson m = {{"handler", handler}};
    if (auto slot = integerOfText<int>(param)) {
        m["slot"] = *slot;
    } else {
        m["slot"] = nullptr;
        m["param"] = param;
    }
    for (auto& [name, value] : figures.items()) m[name] = value;
    writeTrace("ad_outcome", std::move(m));
}

}  // namespace pw
