/*
 * Follows the coins of the HUD's win effect to the counter, through the particles themselves and
 * through the session's trace. The fixture starts the flight in its constructor, so each test body
 * begins just after WinMethod was sent. Checks on the trace count from the mark taken before that,
 * which leaves out whatever start-up wrote.
 */
#include <gtest/gtest.h>

#include "engine/media/ParticleSystem.h"
#include "engine/ui/UiRect.h"
#include "tests/shell/ShellSession.h"

namespace pw::test {
namespace {

// The test HUD flies 20 coins (pTime 0.5 s) from the screen's centre to its coin counter, whose
// pivot sits at (200, 1820) on a 1080 x 1920 screen.
class CoinFly : public testing::Test {
  protected:
    CoinFly() {
        s.frames(2);
        from = s.mark();
        s.step({R"({"send": {"object": "HUD", "method": "WinMethod"}})"});
    }
    // Looks the effect up afresh and returns a reference to the live particles, so a test that
    // compares two moments has to copy them first.
    const std::vector<Particle>& coins() {
        return s.runtime().findAny("CoinEffect")->getComponent<ParticleSystem>()->particles();
    }
    // Seconds of frames at the scripts' 60 frames a second.
    void seconds(double t) { s.frames(static_cast<long>(t * 60.0 + 0.5)); }
    void expectAllAt(glm::vec2 point) {
        ASSERT_EQ(coins().size(), 20u);
        for (const Particle& p : coins()) {
            EXPECT_NEAR(p.position.x, point.x, 1e-3);
            EXPECT_NEAR(p.position.y, point.y, 1e-3);
            EXPECT_EQ(p.position.z, 0.0f);
            EXPECT_EQ(p.color.a, 0.0f) << "an arrived coin vanishes";
        }
    }

    ShellSession s;
    std::size_t from = 0;
};

TEST_F(CoinFly, TwentyCoinsEachRefreshTheCounterOnce) {
    EXPECT_EQ(coins().size(), 20u);
    seconds(3.0);
    ShellTrace t = s.trace();
    EXPECT_EQ(t.writes("coins", from), std::vector<int>(20, 100)) << "one refresh per coin";
    EXPECT_EQ(t.plays("coins_release", from), 1);
    EXPECT_EQ(t.plays("coin_arrive", from), 1);
    EXPECT_EQ(t.count("log", "text", "Finished", from), 1);
    expectAllAt({200.0f, 1820.0f});
}

// All coins arrive together pTime after steering began, and are counted one pass later.
TEST_F(CoinFly, ArrivalComesHalfASecondIntoTheSteering) {
    // 87 frames pass without a write and 6 more bring all 20, so the writes fall between 1.45 and
    // 1.55 s, which puts the start of steering near 1 s.
    seconds(1.45);
    EXPECT_TRUE(s.trace().writes("coins", from).empty());
    seconds(0.1);
    EXPECT_EQ(s.trace().writes("coins", from).size(), 20u);
}

TEST_F(CoinFly, FollowsAMovingTarget) {
    seconds(1.2);
    // Moved at 1.2 s, after steering began and before arrival. The offset counts from the top left
    // corner of the screen: 1920 - 300 = 1620, the y expected below.
    s.runtime().findAny("CoinText")->getComponent<UiRect>()->offset = {600.0f, -300.0f};
    seconds(1.8);
    expectAllAt({600.0f, 1620.0f});
    EXPECT_EQ(s.trace().writes("coins", from).size(), 20u);
}

TEST_F(CoinFly, TimeScaleZeroFreezesTheFlight) {
    seconds(1.2);
    std::vector<Particle> before = coins();
    s.step({R"({"timescale": 0})"});
    seconds(2.0);
    ASSERT_EQ(coins().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(coins()[i].position, before[i].position) << i;
    }
    EXPECT_TRUE(s.trace().writes("coins", from).empty());
    s.step({R"({"timescale": 1})"});
    seconds(2.0);
    ShellTrace t = s.trace();
    EXPECT_EQ(t.writes("coins", from).size(), 20u);
    EXPECT_EQ(t.count("log", "text", "Finished", from), 1);
}

}  // namespace
}  // namespace pw::test
