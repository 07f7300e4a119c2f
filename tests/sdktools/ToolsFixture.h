#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "sdktools/QVRTools.h"
#include "sdktools/RegisterSdkTools.h"

namespace pw::test {

// Panel pictures 700 × 400 and 900 × 1200 for OPPO and VIVO, margins top 100, bottom 50,
// right 20, left 30 on OPPO.
inline const std::filesystem::path kPanelOverlay =
    std::filesystem::path(__FILE__).parent_path() / "overlay";

// A fresh runtime with the SDK tools made from the shipped template, and the trace events of
// one kind collected.
struct ToolsFixture {
    explicit ToolsFixture(int width = 1080, int height = 1920,
                          const std::filesystem::path& overlay = {}) {
        rt.platform().screenWidth = width;
        rt.platform().screenHeight = height;
        if (!overlay.empty()) rt.resources().addOverlay(overlay);
        registerSdkTools(rt.registry());
        rt.trace().written.subscribe([this](const TraceJson& e) {
            if (e["ev"] == watched) events.push_back(e.dump());
        });
    }

    QVRTools& createTools() {
        SceneObject* object = rt.instantiateResource("QVRTools");
        if (!object || !object->getComponent<QVRTools>()) throw std::logic_error("no QVRTools");
        return *object->getComponent<QVRTools>();
    }

    void frames(int n, double dt = 0.25) {
        for (int i = 0; i < n; ++i) rt.runFrame(dt);
    }

    Runtime rt;
    std::string watched = "log";
    std::vector<std::string> events;
};

}  // namespace pw::test
