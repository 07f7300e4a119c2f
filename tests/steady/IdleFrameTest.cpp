#include <gtest/gtest.h>

#include <fstream>

#include "app/GameSetup.h"
#include "app/record/SessionRecorder.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/steady/CountingNew.h"

namespace pw::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Heap allocations over `frames` frames.
std::size_t allocationsOver(Runtime& rt, int frames) {
    const std::size_t before = heapAllocations();
    for (int i = 0; i < frames; ++i) rt.runFrame(kFrame);
    return heapAllocations() - before;
}

TEST(IdleFrames, OfTheBootSceneAllocateNothing) {
    for (const char* host : {"sim", "none"}) {
        SCOPED_TRACE(host);
        Runtime rt;
        configureGame(rt, HostOptions{host, {}});
        rt.start(0);
        // Start-up: the SDK's set-up and the host's answers.
        EXPECT_GT(allocationsOver(rt, 600), 0u);
        EXPECT_EQ(allocationsOver(rt, 600), 0u);
    }
}

// A session recorded as a finger drags across the screen, the axis and the pointer changing
// every frame: the recording's buffers are kept from one step to the next.
TEST(IdleFrames, RecordedWhileAFingerDragsAllocateNothing) {
    Runtime rt;
    configureGame(rt, HostOptions{"none", {}});
    std::ofstream sink("/dev/null");
    SessionRecorder recorder(rt, sink, {});
    rt.start(0);
    Input& input = rt.input();
    input.queuePointer(true);
    auto drag = [&](int frames) {
        const std::size_t before = heapAllocations();
        for (int i = 0; i < frames; ++i) {
            input.setAxis("Mouse X", 0.01f * static_cast<float>(i % 7));
            input.queuePointerPosition({270.0f + static_cast<float>(i % 13), 240.0f});
            recorder.runFrame(kFrame);
        }
        return heapAllocations() - before;
    };
    drag(600);
    EXPECT_EQ(drag(600), 0u);
}

// Ground tiles, kinematic planks, brick triggers and four runners standing on the tiles.
TEST(IdleFrames, OfALevelAtRestAllocateNothing) {
    Runtime rt;
    auto place = [&rt](glm::vec3 at, glm::vec3 size, bool trigger) -> SceneObject& {
        SceneObject& o = rt.createObject("part");
        o.transform().localPosition = at;
        auto& box = o.addComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return o;
    };
    for (int lane = 0; lane < 4; ++lane) {
        float x = static_cast<float>(lane) * 4.0f;
        for (int i = 0; i < 75; ++i) {
            float z = static_cast<float>(i) * 2.5f;
            place({x, -0.5f, z}, {3, 1, 2.5f}, false);
            place({x + 1.8f, -0.1f, z}, {1, 0.2f, 0.5f}, false)
                .addComponent<Rigidbody>()
                .isKinematic = true;
            if (i % 3 == 0) place({x, 0.3f, z + 1.25f}, {0.5f, 0.3f, 0.5f}, true);
        }
        SceneObject& runner = rt.createObject("runner");
        runner.transform().localPosition = {x, 0.8f, 0.0f};
        runner.addComponent<CapsuleCollider>().radius = 0.3f;
        runner.addComponent<Rigidbody>().freezeRotation = true;
    }
    EXPECT_GT(allocationsOver(rt, 1), 0u) << "the first step builds the world";
    allocationsOver(rt, 300);
    EXPECT_EQ(allocationsOver(rt, 300), 0u);
}

}  // namespace
}  // namespace pw::test
