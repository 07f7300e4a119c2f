#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bridge/QVRBridge.h"
#include "bridge/RegisterBridge.h"
#include "engine/core/Runtime.h"
#include "host/SimHost.h"
#include "tests/bridge/BridgeEventLog.h"

namespace pw::test {

using Events = std::vector<std::string>;

// A fresh runtime on a simulated network (the platform counts as Android) with the bridge made
// from its template. Records the bridge's events as "Event(arg)".
struct SimFixture {
    static constexpr double kFrame = 1.0 / 60.0;

    explicit SimFixture(double failureRate = 0.0, std::uint64_t seed = 1) {
        rt.random().reseed(seed);
        auto host = std::make_unique<SimHost>(rt.random(), rt.log());
        sim = host.get();
        sim->setFailureRate(failureRate);
        rt.host().attach(std::move(host), true);
        rt.platform().android = true;
        registerBridge(rt.registry());
        bridge = rt.instantiateResource("QVRAdBridge")->getComponent<QVRBridge>();
        recordBridgeEvents(*bridge, events);
    }

    // Runs frames until that much real time has passed (rounded up to whole frames).
    void run(double seconds) {
        long frames = std::lround(std::ceil(seconds / kFrame - 1e-9));
        for (long i = 0; i < frames; ++i) rt.runFrame(kFrame);
    }

    // The events recorded so far; the record starts again empty.
    Events take() {
        Events out;
        out.swap(events);
        return out;
    }

    Runtime rt;
    SimHost* sim = nullptr;
    QVRBridge* bridge = nullptr;
    Events events;
};

}  // namespace pw::test
