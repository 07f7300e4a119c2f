/*
 * Drives a particle system frame by frame through the runtime and checks its burst, motion,
 * growth, lifetime and units. The fixture sets up one screen-space system with bursts of 20
 * particles at speed 100, which the tests adjust before they call play(). A burst is there as soon
 * as play() returns, while movement and ageing happen in the frames that follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Canvas.h"

namespace pw::test {
namespace {

struct Particles : testing::Test {
    Particles() {
        SceneObject& o = rt.createObject("Coins");
        o.transform().localPosition = {540, 960, 0};
        ps = &o.addComponent<ParticleSystem>();
        ps->space = ParticleSpace::Screen;
        ps->burstCount = 20;
        ps->startSpeed = 100.0f;
        ps->spread = 30.0f;
        ps->startLifetime = 2.0f;
        ps->duration = 1.0f;
    }
    // With the default dt, 10 frames make one second.
    void frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) rt.runFrame(dt);
    }

    Runtime rt;
    ParticleSystem* ps = nullptr;
};

TEST_F(Particles, BurstTheirCountWithinTheSpreadAndCap) {
    ps->play();
    ASSERT_EQ(ps->particles().size(), 20u);
    EXPECT_TRUE(ps->isPlaying());
    for (const Particle& p : ps->particles()) {
        EXPECT_EQ(p.position, glm::vec3(540, 960, 0));
        EXPECT_NEAR(glm::length(p.velocity), 100.0f, 1e-3f);
        EXPECT_EQ(p.velocity.z, 0.0f);
        // The spread is measured from straight up: at 30 degrees the upward part of the speed is
        // at least 100 * cos(30), about 86.6.
        EXPECT_GE(p.velocity.y, 100.0f * std::cos(glm::radians(30.0f)) - 1e-3f);
    }
    // The first 20 are still alive, so the second burst has room for only 5 under the cap of 25.
    ps->maxParticles = 25;
    ps->play();
    EXPECT_EQ(ps->particles().size(), 25u);
}

// The burst starts off the object's position in its turned frame, and each particle grows to
// its end size over its lifetime.
TEST_F(Particles, BurstFromTheShapeOffsetAndGrowToTheEndSize) {
    SceneObject& o = ps->object();
    o.transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    ps->shapeOffset = {10, 0, 0};
    ps->startSize = 4.0f;
    ps->endSizeScale = 3.0f;
    ps->play();
    ASSERT_FALSE(ps->particles().empty());
    const Particle& p = ps->particles()[0];
    // Turned by 90 degrees about z, the offset (10, 0) becomes (0, 10), which puts the burst at
    // (540, 970).
    EXPECT_NEAR(p.position.x, 540.0f, 1e-3f);
    EXPECT_NEAR(p.position.y, 970.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ps->sizeOf(p), 4.0f);
    frames(10);  // half its lifetime
    // The size goes from 4 to 4 * 3 = 12, and halfway between them is 8.
    EXPECT_FLOAT_EQ(ps->sizeOf(ps->particles()[0]), 8.0f);
}

TEST_F(Particles, FlyOnFromAWrittenBackList) {
    ps->gravity = {0, -50, 0};
    ps->play();
    // This is a copy, so the edits below reach the system only through setParticles().
    std::vector<Particle> list = ps->particles();
    list.resize(3);
    for (Particle& p : list) {
        p.position = {10, 20, 0};
        p.velocity = {1, 0, 0};
        p.color = {0, 0, 0, 0};
    }
    ps->setParticles(list);
    frames(1);
    ASSERT_EQ(ps->particles().size(), 3u);
    const Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.position.x, 10.1f, 1e-4f);
    EXPECT_NEAR(p.position.y, 20.0f - 0.5f, 1e-4f);  // velocity -5 after the pull, for 0.1 s
    EXPECT_EQ(p.color, glm::vec4(0.0f));
}

TEST_F(Particles, StopPlayingAtStopOrWhenTheLastOneIsGone) {
    ps->play();
    frames(15);  // 1.5 s: past the duration, particles still alive
    EXPECT_TRUE(ps->isPlaying());
    // Now 2.1 s have passed, more than the lifetime of 2 s. Playing ends with the last particle,
    // not with the duration.
    frames(6);
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->isPlaying());
    ps->play();
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    // stop() ends the playing state at once but leaves the live particles in place.
    frames(1);
    EXPECT_EQ(ps->particles().size(), 20u);
}

// Under a canvas drawn at half scale, speed, pull and size are canvas units; positions stay
// pixels.
TEST_F(Particles, UnderACanvasMoveInItsUnits) {
    rt.platform().screenWidth = 540;
    rt.platform().screenHeight = 960;
    SceneObject& hud = rt.createObject("Hud");
    hud.addComponent<Canvas>();
    // 540 of 1080 and 960 of 1920 both give 0.5, so width and height agree on the scale.
    hud.addComponent<CanvasScaler>().referenceResolution = {1080, 1920};
    ps->object().setParent(&hud);
    ps->gravity = {0, -100, 0};
    EXPECT_FLOAT_EQ(ps->unitScale(), 0.5f);
    ps->play();
    EXPECT_NEAR(glm::length(ps->particles()[0].velocity), 50.0f, 1e-3f);
    std::vector<Particle> still(1);
    // A lifetime of 1 s outlasts the 0.1 s frame, so the particle is still there to be checked.
    still[0].remainingLifetime = 1.0f;
    ps->setParticles(still);
    frames(1);
    EXPECT_NEAR(ps->particles()[0].velocity.y, -5.0f, 1e-4f);  // half of 100 for 0.1 s
    ps->space = ParticleSpace::World;
    EXPECT_FLOAT_EQ(ps->unitScale(), 1.0f);
}

TEST_F(Particles, FreezeWhileTheGameIsPaused) {
    ps->play();
    // At a time scale of 0 the frames still run, but they pass no game time to the particles.
    rt.time().setTimeScale(0.0);
    frames(5);
    EXPECT_EQ(ps->particles()[0].position, glm::vec3(540, 960, 0));
}

}  // namespace
}  // namespace pw::test
