/*
 * Moves an object with tweens over frames of 0.1 s and checks where it is, when the completion
 * callback runs and how each easing shapes the way. The tween is a component on the moved object
 * that advances in game time and is gone once it has finished.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/media/Tween.h"

namespace pw::test {
namespace {

struct Tweens : testing::Test {
    Tweens() : runner(rt.createObject("Runner")) { runner.transform().localPosition = {0, 1, 0}; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.runFrame(0.1);
    }
    Runtime rt;
    SceneObject& runner;
};

TEST_F(Tweens, ReachTheEndPointThenCallBackOnceAndGo) {
    int calls = 0;
    Tween::move(runner, {4, 1, 8}, 0.5).onComplete([&] {
        ++calls;
        // The end position must be in place before the callback runs.
        EXPECT_EQ(runner.transform().position(), glm::vec3(4, 1, 8));
    });
    frames(4);
    EXPECT_EQ(calls, 0);
    EXPECT_NE(runner.transform().position(), glm::vec3(4, 1, 8));
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(runner.getComponent<Tween>(), nullptr);
    EXPECT_EQ(runner.transform().position(), glm::vec3(4, 1, 8));
}

TEST_F(Tweens, FollowTheirEasingInGameTime) {
    struct Case {
        Ease ease;
        float halfway;
    };
    // Five frames are half of the 1 s move: InQuad gives 0.5 * 0.5 = 0.25 of the way, OutQuad 1 -
    // 0.25 = 0.75.
    for (auto [ease, halfway] : {Case{Ease::Linear, 0.5f}, Case{Ease::InQuad, 0.25f},
                                 Case{Ease::OutQuad, 0.75f}, Case{Ease::InOutQuad, 0.5f}}) {
        runner.transform().localPosition = {0, 0, 0};
        Tween::move(runner, {0, 0, 10}, 1.0).setEase(ease);
        frames(5);
        EXPECT_NEAR(runner.transform().position().z, 10.0f * halfway, 1e-4f);
        rt.time().setTimeScale(0.0);
        frames(3);
        EXPECT_NEAR(runner.transform().position().z, 10.0f * halfway, 1e-4f);
        rt.time().setTimeScale(1.0);
        // One frame more than the five still due, so this tween has ended before the next case
        // moves the same object.
        frames(6);
    }
    EXPECT_EQ(Tween::kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace pw::test
