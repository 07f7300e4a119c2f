#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/media/Renderer.h"
#include "platform/render/SceneGather.h"
#include "race/PlayerScript.h"

// The carried stack as the frame's walk draws it: its bricks half as deep as the planks they
// become, and a pickup lifts and stretches it, and it settles back; the scene's own bricks
// never move.

namespace pw::test {
namespace {

struct Carrier {
    Carrier() {
        SceneObject& runner = rt.createObject("Player");
        runner.setTag("Player");
        holder = &rt.createObject("CollectBrickPos", &runner);
        holder->transform().localPosition = {0, 1, 0};
        runner.addComponent<PlayerScript>()._CollectBrickPos = holder;
        addBrick();
        gather.collect(rt);
    }
    SceneObject& addBrick() {
        SceneObject& brick = rt.createObject("Brick", holder);
        brick.transform().localPosition = {0, 0.1f * static_cast<float>(holder->childCount()), 0};
        brick.addComponent<MeshRenderer>();
        return brick;
    }
    // How the stack's top brick is drawn after a frame of `seconds`.
    glm::mat4 topDrawn(double seconds) {
        rt.runFrame(seconds);
        gather.collect(rt);
        const SceneObject* top = holder->child(holder->childCount() - 1);
        for (const auto& [renderer, world] : gather.renderers) {
            if (&renderer->object() == top) return world;
        }
        return glm::mat4(0.0f);
    }
    float topDrawnAfter(double seconds) { return topDrawn(seconds)[3].y; }

    Runtime rt;
    SceneObject* holder = nullptr;
    SceneGather gather;
};

TEST(StackLook, TheStackIsDrawnHalfAsDeepAndAPickupLiftsItAndItSettlesBack) {
    Carrier c;
    glm::mat4 drawn = c.topDrawn(0.05);
    EXPECT_FLOAT_EQ(drawn[3].y, 1.1f) << "a stack that gains nothing stands still";
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(drawn[2])), 0.5f) << "half as deep";
    EXPECT_FLOAT_EQ(glm::length(glm::vec3(drawn[0])), 1.0f) << "as wide";
    SceneObject& top = c.addBrick();
    float rest = top.transform().position().y;
    float highest = rest;
    for (int i = 0; i < 6; ++i) highest = std::max(highest, c.topDrawnAfter(1.0 / 60.0));
    EXPECT_GT(highest, rest + 0.05f) << "no hop";
    EXPECT_LT(highest, rest + 0.3f) << "more than a small hop";
    EXPECT_EQ(top.transform().position().y, rest) << "the brick itself moved";
    float settled = 0.0f;
    for (int i = 0; i < 60; ++i) settled = c.topDrawnAfter(1.0 / 60.0);
    EXPECT_NEAR(settled, rest, 0.01f);
    // A brick laid from the stack (it leaves) kicks nothing.
    c.holder->child(1)->setParent(nullptr, true);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(c.topDrawnAfter(1.0 / 60.0), 1.1f, 0.01f);
}

}  // namespace
}  // namespace pw::test
