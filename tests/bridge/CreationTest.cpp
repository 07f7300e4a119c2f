/*
 * Checks how many bridge objects exist and which of them may reach the host: the first is kept
 * across scene loads, while a copy stays silent and is gone after a frame. Messages posted to the
 * host find the bridge by its object name.
 */
#include <gtest/gtest.h>

#include "tests/bridge/BridgeFixture.h"
#include "tests/core/TempAssets.h"

namespace pw::test {
namespace {

// Counts root objects only; a match nested under another object is not seen.
int objectsNamed(Runtime& rt, const std::string& name) {
    int n = 0;
    for (SceneObject* root : rt.roots()) n += root->name() == name;
    return n;
}

TEST(BridgeCreation, TheTemplateMakesOneKeptSDKManager) {
    BridgeFixture fx;
    EXPECT_TRUE(fx.bridge->isLoad);
    EXPECT_FALSE(fx.bridge->isComplete);
    test::TempAssets assets;
    assets.write("scenes/Other.json", R"({"objects": [{"name": "Other"}]})");
    fx.rt.resources().addOverlay(assets.root());
    fx.rt.setBuildList({"Other"});
    fx.rt.loadSceneNow(0);
    ASSERT_EQ(fx.rt.find("SDKManager"), fx.bridgeObject);
    // A host call after the load shows that the kept bridge still works, not merely that its
    // object is still found.
    fx.bridge->ShowBanner(2);
    EXPECT_EQ(fx.traced("host").size(), 1u);
}

TEST(BridgeCreation, ACopyOfALoadedBridgeRemovesItselfWithoutTheHost) {
    BridgeFixture fx;
    SceneObject* copy = fx.rt.instantiate(*fx.bridgeObject);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "SDKManager");
    Ref<QVRBridge> second(copy->getComponent<QVRBridge>());
    // The copy still exists until the frame runs, so these calls land on a live second bridge and
    // must still send nothing.
    second->ShowBanner(2);
    second->InitFallsBanner(2, 1);
    EXPECT_TRUE(fx.traced("host").empty());
    fx.rt.runFrame(1.0 / 60);
    EXPECT_FALSE(second);
    EXPECT_EQ(objectsNamed(fx.rt, "SDKManager"), 1);
}

TEST(BridgeCreation, HostMessagesReachTheBridgeByObjectName) {
    BridgeFixture fx;
    // Three messages give one event: a show raises nothing, and a click without any text is
    // tolerated.
    fx.rt.host().postMessage({"SDKManager", "onAdComplete", eventText("40")});
    fx.rt.host().postMessage({"SDKManager", "onAdShow", eventText("40")});
    fx.rt.host().postMessage({"SDKManager", "onAdClick", std::nullopt});
    fx.rt.runFrame(1.0 / 60);
    EXPECT_EQ(fx.events, (std::vector<std::string>{"RewardCompleteCallBack(7)"}));
}

}  // namespace
}  // namespace pw::test
