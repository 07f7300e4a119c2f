#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bridge/QVRBridge.h"
#include "bridge/RegisterBridge.h"
#include "engine/core/Runtime.h"
#include "host/ScriptedHost.h"
#include "tests/bridge/BridgeEventLog.h"

namespace pw::test {

// A fresh runtime with a scripted host attached (the platform counts as Android or not) and the
// bridge made from its template. Records the bridge's events as "Event(arg)" and every trace
// event (host calls, log lines) without its frame number.
struct BridgeFixture {
    explicit BridgeFixture(bool android = true, ScriptedHost::Waterfall waterfall = {}) {
        rt.host().attach(std::make_unique<ScriptedHost>(std::move(waterfall)), android);
        rt.platform().android = android;
        rt.trace().written.subscribe([this](const TraceJson& e) {
            TraceJson copy = e;
            copy.erase("f");
            trace.push_back(std::move(copy));
        });
        registerBridge(rt.registry());
        bridgeObject = rt.instantiateResource("QVRAdBridge");
        bridge = bridgeObject->getComponent<QVRBridge>();
        recordBridgeEvents(*bridge, events);
    }

    // The trace events of one kind ("host", "log").
    std::vector<TraceJson> traced(const std::string& ev) const {
        std::vector<TraceJson> out;
        for (const TraceJson& e : trace) {
            if (e["ev"] == ev) out.push_back(e);
        }
        return out;
    }

    // A host message as the platform delivers it: a by-name call on the bridge's object.
    void message(const std::string& handler, const std::string& text) {
        bridgeObject->callByName(handler, text);
    }

    Runtime rt;
    SceneObject* bridgeObject = nullptr;
    QVRBridge* bridge = nullptr;
    std::vector<std::string> events;
    std::vector<TraceJson> trace;
};

// The JSON text of a host event record with slot 7.
inline std::string eventText(const std::string& type) {
    return R"({"type":")" + type + R"(","param":"7","msg":"m"})";
}

}  // namespace pw::test
