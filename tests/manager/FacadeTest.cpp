/*
 * Checks the static ad facade at both ends of its life: with no manager its calls must return
 * neutral values and drop their callbacks, and with the game configured exactly one live manager
 * must stand behind it. The facade takes no runtime argument, so the tests depend on which runtime
 * exists at the time of the call.
 */
#include <gtest/gtest.h>

#include "ads/facade/QVRGlobal.h"
#include "ads/facade/QVRInit.h"
#include "ads/manager/QVROrvoAdManager.h"
#include "app/GameSetup.h"
#include "engine/core/Runtime.h"

namespace pw::test {
namespace {

// Looks at root objects only; a manager on a child object would not be counted.
int managerCount(Runtime& rt) {
    int count = 0;
    for (SceneObject* root : rt.roots()) count += root->getComponent<QVROrvoAdManager>() ? 1 : 0;
    return count;
}

TEST(Facade, WithoutAManagerEveryOperationDoesNothing) {
    Runtime rt;
    bool ran = false;
    QVRResolve resolve = QVRGlobal::StartAds();
    QVRResolve& chained = resolve.CallAds("v", [&ran] { ran = true; }).CallRefreshBanner("b", true);
    EXPECT_EQ(&chained, &resolve);
    QVRGlobal::ShowToast("nobody");
    QVRGlobal::MoreGame();
    QVRGlobal::Schedule(
        "k", [&ran] { ran = true; }, 0.0f, 0.0f);
    // The scheduled callback has zero delay, so these frames give it the chance to run if it had
    // been kept.
    rt.runFrame(1.0 / 60);
    rt.runFrame(1.0 / 60);
    EXPECT_FALSE(ran);
    EXPECT_EQ(QVRGlobal::GetChannel(), Channel::NONE);
    EXPECT_FALSE(QVRGlobal::IsRewardAdAvaliable("v"));
}

// The start-up hook runs once per runtime: a second install in the same runtime makes no second
// manager, and a new runtime starts its own.
TEST(Facade, AdManageInitRunsOncePerRuntime) {
    // The second pass starts after the first runtime is destroyed, so a start-up flag that
    // outlived it would leave this pass with no manager.
    for (int run = 0; run < 2; ++run) {
        Runtime rt;
        configureGame(rt, HostOptions{"none", {}});
        QVRInit::install(rt);
        rt.start(0);
        EXPECT_TRUE(QVRInit::initialised());
        EXPECT_EQ(managerCount(rt), 1) << "run " << run;
        ASSERT_NE(rt.find("QVROrvoAdMananger"), nullptr);
        EXPECT_EQ(QVROrvoAdManager::Live(),
                  rt.find("QVROrvoAdMananger")->getComponent<QVROrvoAdManager>());
    }
}

}  // namespace
}  // namespace pw::test
