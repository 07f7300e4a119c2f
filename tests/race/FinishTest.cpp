#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "race/SliderScript.h"
#include "race/finalEnd.h"
#include "tests/race/RaceFixture.h"

namespace pw::test {
namespace {

struct ArrivalCase {
    const char* name;
    std::vector<std::string> aheadOfRunner;  // AI racers that cross the line first, in order
    bool runnerWins;
};

class Arrival : public RaceFixture, public testing::WithParamInterface<ArrivalCase> {};

// The runner starts on the end platform 6.5 units before the line; AI racers listed ahead of it
// start closer, the others further back, each running straight over the line.
TEST_P(Arrival, TheFirstAcrossTakesTheFinish) {
    const ArrivalCase& c = GetParam();
    load();
    place("Player", {0.0f, 1.0f, 15.5f});
    const char* racers[] = {"Ai", "Ai_1", "Ai_2"};
    const float lanes[] = {-3.0f, 3.0f, 5.0f};
    for (int i = 0; i < 3; ++i) {
        auto ahead = std::find(c.aheadOfRunner.begin(), c.aheadOfRunner.end(), racers[i]);
        float z = ahead != c.aheadOfRunner.end() ? 17.0f + (ahead - c.aheadOfRunner.begin()) * -0.5f
                                                 : 14.5f - i;
        place(racers[i], {lanes[i], 1.0f, z});
        SceneObject& g = object("Routes/Route" + std::to_string(i));
        g.child(0)->transform().setPosition({lanes[i], 1.0f, 23.0f});
        g.child(1)->transform().setPosition({lanes[i], 1.0f, 23.5f});
    }
    giveBricks(2);
    giveBricks(2, "Ai_1");
    runner().speed = 10.0f;
    frames();
    for (const char* r : racers) ai(r)->speed = 10.0f;
    startRace();
    std::vector<std::string> stopped;
    float speedWhenLost = -1.0f;
    int frame = 0, lostAt = -1, panelAt = -1;
    Rigidbody& brick = *object("Player/Stack").child(0)->getComponent<Rigidbody>();
    glm::vec3 flung(0.0f);  // the runner's first brick a step after the loss
    ASSERT_TRUE(frameUntil([&] {
        ++frame;
        if (lostAt > 0 && frame == lostAt + 1) flung = brick.velocity();
        if (runner().hasEnded() && lostAt < 0) lostAt = frame;
        if (visible("HUD/LosePanel") && panelAt < 0) panelAt = frame;
        for (const char* r : racers) {
            if (!object(r).getComponent<aiScript>() &&
                std::find(stopped.begin(), stopped.end(), r) == stopped.end()) {
                stopped.push_back(r);
            }
        }
        if (runner().hasEnded() && speedWhenLost < 0.0f) speedWhenLost = runner().currentSpeed();
        return stopped.size() == 3 && (c.runnerWins ? pos("Player").z > 23.0f : panelAt > 0);
    }));
    // Each AI racer stops at the line, first or not, and stands idle.
    for (const char* r : racers) EXPECT_TRUE(anim(r).isTriggerSet("idle")) << r;
    for (std::size_t i = 0; i < c.aheadOfRunner.size(); ++i)
        EXPECT_EQ(stopped[i], c.aheadOfRunner[i]);
    // The AI racer's carried bricks fly forward and up.
    for (std::size_t i = 0; i < 2; ++i) {
        auto& body = *object("Ai_1/Stack").child(i)->getComponent<Rigidbody>();
        EXPECT_FALSE(body.isKinematic);
    }
    EXPECT_EQ(object("FinishCircle").activeSelf(), c.runnerWins);
    EXPECT_EQ(count(logs, "Reached!"), c.runnerWins ? 1 : 0);
    EXPECT_EQ(runner().reached(), c.runnerWins);
    EXPECT_TRUE(object("FinishLine").getComponent<finalEnd>()->taken());
    if (c.runnerWins) {
        EXPECT_FALSE(runner().hasEnded());
        EXPECT_EQ(panelAt, -1);
        EXPECT_FALSE(anim().isTriggerSet("idle"));
    } else {
        // Lost: stopped dead with its bricks flying off, idle.
        EXPECT_TRUE(runner().hasEnded());
        EXPECT_NEAR(speedWhenLost, 0.2f, 1e-5);  // 0, eased once on ground in the same frame
        EXPECT_TRUE(anim().isTriggerSet("idle"));
        EXPECT_FALSE(brick.isKinematic);
        EXPECT_GT(flung.z, 1.0f);
        // The lose panel 0.4 s later, over the in-game panel, the music playing on.
        EXPECT_NEAR(panelAt - lostAt, 20, 1);
        EXPECT_TRUE(visible("HUD/GamePanel"));
        EXPECT_TRUE(paused.empty());
        // It stands where it lost: its own flying bricks do not shove it on over the finish
        // blocks, which would pay it for a race it lost.
        glm::vec3 stood = pos("Player");
        frames(150);
        EXPECT_NEAR(glm::distance(pos("Player"), stood), 0.0f, 0.05f);
        EXPECT_EQ(count(logs, "addPos!"), 0);
        EXPECT_EQ(rt.store().getInt("coins", 100), 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, Arrival,
                         testing::Values(ArrivalCase{"RunnerFirst", {}, true},
                                         ArrivalCase{"AiFirst", {"Ai_1"}, false},
                                         ArrivalCase{"TwoAiFirst", {"Ai_2", "Ai"}, false}),
                         [](const auto& info) { return info.param.name; });

using ProgressBar = RaceFixture;

TEST_F(ProgressBar, ShowsTheShareOfTheWayFromStartAsTheCrowFlies) {
    load();
    frames();
    SceneObject& bar = *object("Bars").child(0);
    EXPECT_EQ(bar.name(), "Player");  // named after its racer
    auto& script = *bar.getComponent<SliderScript>();
    Slider& slider = *bar.getComponent<Slider>();
    EXPECT_EQ(slider.minValue(), 0.0f);
    EXPECT_EQ(slider.maxValue(), 100.0f);
    EXPECT_FALSE(slider.wholeNumbers());
    script.Player = &object("Marker");
    // Start (0, −0.5, 5) to End (0, −0.5, 19): 14 units.
    struct {
        glm::vec3 at;
        float value;
    } cases[] = {{{0, -0.5f, 5}, 0},
                 {{0, -0.5f, 12}, 50},
                 {{0, -0.5f, 8.5f}, 25},
                 {{0, -0.5f, 40}, 100},
                 {{0, -0.5f, -9}, 100}};
    for (auto [at, value] : cases) {
        place("Marker", at);
        frames();
        EXPECT_NEAR(slider.value(), value, 1e-3) << at.z;
        EXPECT_NEAR(bar.getComponent<Image>()->fillAmount(), value / 100.0f, 1e-5) << at.z;
    }
    EXPECT_NEAR(script.Progress, 1.0f, 1e-5);  // 14 / 14, not clamped by the script
    place("End", pos("Start"));
    frames();
    EXPECT_EQ(script.Progress, 0.0f);
    EXPECT_EQ(slider.value(), 0.0f);
}

}  // namespace
}  // namespace pw::test
