#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/ScenarioRunner.h"
#include "engine/ui/Button.h"
#include "tests/core/TempAssets.h"

namespace pw::test {

// Host calls as "method(args)".
using Requests = std::vector<std::string>;

// The fixture channel's placements: interstitial "int" on slot 11, rewarded video "v" on slot 12
// and native interstitial "ni" on slot 7; the pausing interstitial "pint" on slot 21 and native
// interstitial "pni" on slot 22; native banner "nb" on 23, native patch "np" on 24 and full-screen
// video "fv" on 25; all without gates.
inline void writePlacements(const TempAssets& dir) {
    const char* units[][4] = {{"int", "initInterstitialAd", "11", "false"},
                              {"v", "initRewardVideo", "12", "false"},
                              {"ni", "initNativeInterstitialAd", "7", "false"},
                              {"pint", "initInterstitialAd", "21", "true"},
                              {"pni", "initNativeInterstitialAd", "22", "true"},
                              {"nb", "initNativeBanner", "23", "false"},
                              {"np", "initNativePatch", "24", "false"},
                              {"fv", "initFullVideo", "25", "false"}};
    for (auto [key, kind, slot, pause] : units) {
        dir.write(std::string("assets/resources/Ad/Init/OPPO/") + key + ".json",
                  std::string(R"({"class": "AdData", "channel": "OPPO", "adType": ")") + kind +
                      R"(", "showKey": ")" + key + R"(", "param": )" + slot + R"(, "isPause": )" +
                      pause + R"(, "adId": "unit-)" + key + "\"}");
    }
}

// The game started with the scripted host attached (or, with host "none", off Android), driven
// from the test between frames: on a scene of its own objects with the fixture placements, or on
// the shipped content.
struct SdkGame {
    explicit SdkGame(const std::string& objects, const std::string& channel = "OPPO",
                     const std::string& host = "android") {
        dir.write("assets/scenes/build.json", R"(["Buttons"])");
        dir.write("assets/scenes/Buttons.json", R"({"objects": [)" + objects + "]}");
        writePlacements(dir);
        start(R"("assets": "assets", "host": ")" + host + R"(", "editor": {"channel": ")" +
              channel + R"(", "isRefresh": false, "isLog": true})");
    }
    struct Shipped {
        std::string bootMembers;
    };
    explicit SdkGame(const Shipped& shipped) { start(shipped.bootMembers); }
    // The trace subscription holds this object's address.
    SdkGame(const SdkGame&) = delete;
    SdkGame& operator=(const SdkGame&) = delete;

    Runtime& rt() { return runner->runtime(); }
    void frames(int n = 1) { runner->runFrames(n); }

    SceneObject& object(const std::string& name) {
        SceneObject* o = rt().findAny(name);
        if (!o) throw std::logic_error("no object " + name);
        return *o;
    }
    void click(const std::string& name) {
        Button* button = object(name).getComponent<Button>();
        if (!button) throw std::logic_error(name + " has no Button");
        button->click();
    }
    // A host event message, delivered at the start of the next frame.
    void hostSays(const std::string& method, const std::string& type, int slot) {
        rt().host().postMessage(
            {"SDKManager", method,
             R"({"type": ")" + type + R"(", "param": ")" + std::to_string(slot) + "\"}"});
    }
    bool visible(const std::string& name) {
        SceneObject* o = rt().findAny(name);
        return o && o->activeInHierarchy();
    }
    // The shows and jumps asked of the host since the last call, as "method(args)".
    Requests takeRequests() { return std::exchange(requests, {}); }

    TempAssets dir;
    std::ostringstream out;
    std::unique_ptr<ScenarioRunner> runner;
    Requests requests;
    // The game's log lines, without the SDK's.
    std::vector<std::string> logs;
    int unknownKeys = 0;

  private:
    void start(const std::string& bootMembers) {
        dir.write("script.jsonl", R"({"boot": {)" + bootMembers + "}}");
        runner = std::make_unique<ScenarioRunner>(
            loadScript(dir.root() / "script.jsonl"), out, std::nullopt, [this](Runtime& rt) {
                rt.trace().written.subscribe([this](const TraceJson& e) { record(e); });
            });
        runner->run();
    }
    void record(const TraceJson& e) {
        if (e["ev"] == "log" && !e["text"].get<std::string>().starts_with("qvr:::")) {
            logs.push_back(e["text"]);
        }
        if (e["ev"] == "log" && e["text"] == "qvr:::error!!!!! the key is null") ++unknownKeys;
        if (e["ev"] != "host") return;
        std::string method = e["method"];
        if (method.starts_with("show") || method == "jump") {
            requests.push_back(method + "(" + e["args"].dump() + ")");
        }
    }
};

}  // namespace pw::test
