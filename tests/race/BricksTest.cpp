#include <limits>

#include "engine/media/Tween.h"
#include "shell/canvasManager.h"
#include "tests/race/RaceFixture.h"

namespace pw::test {
namespace {

using Bricks = RaceFixture;

// Shows only the first n brick spots (at z = 3, 4, 5, ... on the runner's line).
void showSpots(RaceFixture& f, std::size_t n) {
    SceneObject& spots = f.object("Spots");
    for (std::size_t i = 0; i < spots.childCount(); ++i) spots.child(i)->setActive(i < n);
    spots.setActive(true);
}

// One plank laid during a run: its position and the two plank points' at the end of its frame.
struct Plank {
    int frame;
    glm::vec3 at;
    glm::vec3 points[2];
    ObjectRef brick;
};

// Runs frames until the stack is empty and `after` more frames have passed, recording planks.
std::vector<Plank> runOverGap(RaceFixture& f, int after = 0, int maxFrames = 300) {
    std::vector<Plank> planks;
    SceneObject& holder = f.object("Player/Stack");
    for (int frame = 1; frame <= maxFrames && (holder.childCount() > 0 || after-- > 0); ++frame) {
        std::vector<ObjectRef> carried;
        for (std::size_t i = 0; i < holder.childCount(); ++i) carried.emplace_back(holder.child(i));
        f.frames();
        for (const ObjectRef& b : carried) {
            if (b && b->parent() != &holder) {
                planks.push_back({frame,
                                  b->transform().position(),
                                  {f.pos("Player/Plank0"), f.pos("Player/Plank1")},
                                  b});
            }
        }
    }
    return planks;
}

TEST_F(Bricks, PickupsStackAColumnOverTheHolder) {
    load();
    showSpots(*this, 3);
    runner().speed = 10.0f;
    frames();
    startRace();
    std::vector<std::size_t> poseChecks;
    ASSERT_TRUE(frameUntil([&] {
        if (stack() == 1) {
            EXPECT_FALSE(anim().getBool("HasPlanks"));  // one brick: no pose
        }
        if (stack() >= 2) {
            EXPECT_TRUE(anim().getBool("HasPlanks"));
            EXPECT_EQ(anim().getFloat("LastDropDelay"), 0.3f);
        }
        return stack() == 3;
    }));
    SceneObject& holder = object("Player/Stack");
    for (std::size_t i = 0; i < 3; ++i) {
        Transform& t = holder.child(i)->transform();
        EXPECT_NEAR(glm::distance(t.localPosition, {0.0f, 0.25f * (i + 1), 0.0f}), 0.0f, 1e-4);
        EXPECT_NEAR(std::abs(t.localRotation.w), 1.0f, 1e-6);
    }
    EXPECT_EQ(count(sounds, "collect"), 3);
    // Each touched spot hides its brick; the spot beyond keeps it.
    EXPECT_FALSE(object("Spots/Spot0").child(0)->activeSelf());
    EXPECT_FALSE(object("Spots/Spot2").child(0)->activeSelf());
}

TEST_F(Bricks, PlanksAlternateBetweenThePointsOnePerLockAndThenTheRunnerFalls) {
    load();
    place("End", {0.0f, -0.5f, 40.0f});
    runner().speed = 10.0f;
    frames();
    giveBricks(4);
    startRace();
    std::vector<Plank> planks = runOverGap(*this, 1);
    ASSERT_EQ(planks.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(glm::distance(planks[i].at, planks[i].points[i % 2]), 0.0f, 1e-4) << i;
        EXPECT_EQ(planks[i].brick->parent(), nullptr);
        EXPECT_EQ(planks[i].brick->layer(), 0);  // a surface for every probe
        if (i > 0) {
            EXPECT_GE(planks[i].frame - planks[i - 1].frame, 2) << "within 0.03 s";
        }
    }
    EXPECT_EQ(count(sounds, "brick"), 4);
    EXPECT_TRUE(playing("Puff"));
    // The stack ran out over the gap: the fall begins with a hop.
    EXPECT_TRUE(anim().getBool("InJump"));
    EXPECT_EQ(count(sounds, "jump"), 1);
    frames();
    EXPECT_GT(object("Player").getComponent<Rigidbody>()->velocity().y, 2.0f);
}

// Picks up three bricks and lays them over the gap; returns where the runner stood when the
// last one went down.
float bridgeWithThreeBricks(RaceFixture& f) {
    showSpots(f, 3);
    f.runner().speed = 10.0f;
    f.frames();
    f.startRace();
    bool picked = false;
    EXPECT_TRUE(f.frameUntil([&] { return (picked |= f.stack() == 3) && f.stack() == 0; }));
    return f.pos("Player").z;
}

TEST_F(Bricks, ABridgeEndingWithTheLastBrickLandsOnTheNextPlatform) {
    load();
    float lastPlank = bridgeWithThreeBricks(*this);
    // Again, with the end platform where the probe (0.8 ahead) meets it on the next frame.
    load();
    place("End", {0.0f, -0.5f, lastPlank + 0.9f + 5.0f});
    sounds.clear();
    EXPECT_EQ(bridgeWithThreeBricks(*this), lastPlank);
    frames(10);
    EXPECT_FALSE(anim().getBool("InJump"));
    EXPECT_FALSE(anim().getBool("HasPlanks"));
    EXPECT_EQ(count(sounds, "jump"), 0);
    EXPECT_NEAR(pos("Player").y, 1.0f, 0.01f);
    // The next pickup sits right over the holder.
    SceneObject& spot = object("Spots/Spot7");
    spot.transform().setPosition(pos("Player") + glm::vec3(0.0f, -0.85f, 2.0f));
    spot.setActive(true);
    ASSERT_TRUE(frameUntil([&] { return stack() == 1; }));
    EXPECT_NEAR(object("Player/Stack").child(0)->transform().localPosition.y, 0.25f, 1e-4);
}

TEST_F(Bricks, TheFirePlaysFromTheSixthPlankOfACrossing) {
    load();
    place("End", {0.0f, -0.5f, 60.0f});
    place("FinishLine", {0.0f, 0.0f, 200.0f});
    runner().speed = 10.0f;
    frames();
    giveBricks(10);
    startRace();
    auto& fire = *object("Effects/Fire").getComponent<ParticleSystem>();
    std::vector<int> fires;
    int laid = 0;
    SceneObject& holder = object("Player/Stack");
    while (holder.childCount() > 0) {
        std::size_t before = holder.childCount(), sparks = fire.particles().size();
        frames();
        laid += static_cast<int>(before - holder.childCount());
        if (fire.particles().size() > sparks) fires.push_back(laid);
    }
    ASSERT_GE(fires.size(), 2u);
    EXPECT_EQ(fires[0], 6);
    EXPECT_NE(fires[1], 7);  // a fire needs 0.1 s since the last one
}

struct FireCase {
    const char* racer;
    bool fires;
};

class FireOnGround : public RaceFixture, public testing::WithParamInterface<FireCase> {};

// Planks laid from a racer standing on ground: the runner's count restarts on every frame on
// ground, an AI racer's counts the whole race.
TEST_P(FireOnGround, SixPlanksFireOnlyWhenTheCountIsNotReset) {
    load();
    frames();
    const std::string racer = GetParam().racer;
    std::string fx = racer == "Player" ? "Fire" : racer + "Fire";
    giveBricks(6, racer);
    SceneObject& o = object(racer);
    for (int i = 0; i < 6; ++i) {
        if (auto* p = o.getComponent<PlayerScript>()) p->SpawnBridge();
        if (auto* a = o.getComponent<aiScript>()) a->SpawnBridge();
        frames(3);
    }
    EXPECT_EQ(stack(racer), 0u);
    EXPECT_EQ(playing(fx), GetParam().fires);
}

INSTANTIATE_TEST_SUITE_P(Racers, FireOnGround,
                         testing::Values(FireCase{"Player", false}, FireCase{"Ai_1", true}),
                         [](const auto& info) { return std::string(info.param.racer); });

TEST_F(Bricks, ARunnerWithoutBricksOverWaterDrowns) {
    load();
    place("End", {0.0f, -0.5f, 40.0f});
    place("FinishLine", {0.0f, 0.0f, 200.0f});
    runner().speed = 10.0f;
    frames();
    startRace();
    std::vector<std::string> order;
    rt.trace().written.subscribe([&](const TraceJson& e) {
        if (e["ev"] == "log" || e["ev"] == "audio") order.push_back(e.dump());
    });
    glm::vec3 rig(0.0f);
    ASSERT_TRUE(frameUntil([&] {
        if (object("Player").activeSelf()) rig = pos("Player/CameraRig");
        return !object("Player").activeSelf();
    }));
    glm::vec3 at = pos("Player");
    SceneObject& camera = object("CameraRig");
    glm::vec3 left = camera.transform().position();
    frames(10);
    EXPECT_EQ(count(logs, "GameOver!!"), 1);
    EXPECT_EQ(camera.parent(), nullptr);
    EXPECT_NEAR(glm::distance(left, rig), 0.0f, 0.5f);  // one physics step after the last look
    EXPECT_EQ(camera.transform().position(), left);
    EXPECT_NEAR(glm::distance(pos("Effects/Splash"), at), 0.0f, 1e-4);
    EXPECT_TRUE(playing("Splash"));
    EXPECT_TRUE(runner().hasEnded());
    // The HUD's fail: the music pauses once, the in-game panel gives way to the lose panel.
    EXPECT_EQ(paused, std::vector<std::string>{"bg"});
    EXPECT_FALSE(visible("HUD/GamePanel"));
    EXPECT_TRUE(visible("HUD/LosePanel"));
    auto event = [&](const std::string& text) {
        return std::find_if(order.begin(), order.end(), [&](const std::string& e) {
            return e.find(text) != std::string::npos;
        });
    };
    ASSERT_NE(event(R"("clip":"dead")"), order.end());
    EXPECT_LT(event("GameOver!!"), event(R"("clip":"dead")"));
}

TEST_F(Bricks, FinishBlocksPayAndAFallOntoOneGlidesThereAndWins) {
    std::vector<int> storedCoins;
    rt.trace().written.subscribe([&](const TraceJson& e) {
        if (e["ev"] == "store" && e["key"] == "coins") storedCoins.push_back(e["value"]);
    });
    load();
    place("Player", {0.0f, 1.0f, 15.0f});
    runner().speed = 10.0f;
    frames();
    startRace();
    ASSERT_TRUE(frameUntil([&] { return runner().hasEnded(); }));
    EXPECT_EQ(logs, (std::vector<std::string>{"1", "2", "3", "Reached!", "addPos!", "1", "addPos!",
                                              "2", "addPos!", "3"}));
    EXPECT_EQ(count(sounds, "final"), 3);
    EXPECT_EQ(runner().rewardCoin, 150);
    // Paid straight into the HUD's balance, stored at once: 100 + 50 + 100 + 150.
    canvasManager& hud = *canvasManager::Instance.get();
    EXPECT_EQ(hud.coins, 400);
    EXPECT_EQ(rt.store().getInt("coins", 0), 400);
    EXPECT_EQ(hud.noText->text, "X150");
    EXPECT_EQ(storedCoins, (std::vector<int>{100, 150, 250, 400}));
    EXPECT_TRUE(object("Player").getComponent<Rigidbody>()->isKinematic);
    glm::vec3 block = pos("Blocks/3");
    frames(24);
    EXPECT_FALSE(anim().isTriggerSet("Win"));
    EXPECT_GT(glm::distance(pos("Player"), block), 1e-3f);
    EXPECT_FALSE(visible("HUD/WinPanel"));
    frames(2);
    EXPECT_TRUE(anim().isTriggerSet("Win"));
    EXPECT_NEAR(glm::distance(pos("Player"), block), 0.0f, 1e-3);
    EXPECT_TRUE(visible("HUD/WinPanel"));
    EXPECT_FALSE(visible("HUD/GamePanel"));
    frames(50);
    EXPECT_NEAR(glm::distance(pos("Player"), block), 0.0f, 1e-3);
}

TEST_F(Bricks, WaterAfterTheFinishLineGlidesToTheFirstBlock) {
    load();
    place("Player", {0.0f, 1.0f, 15.0f});
    place("Blocks", {100.0f, 0.0f, 0.0f});
    runner().speed = 10.0f;
    frames();
    startRace();
    ASSERT_TRUE(frameUntil([&] { return runner().hasEnded(); }));
    EXPECT_EQ(count(logs, "addPos!"), 0);
    int glide = 0;
    ASSERT_TRUE(frameUntil([&] { return ++glide, anim().isTriggerSet("Win"); }));
    EXPECT_NEAR(glide, 25, 1);
    EXPECT_NEAR(glm::distance(pos("Player"), pos("Blocks/1")), 0.0f, 1e-3);
    frames(100);  // it stands on the block: no second glide, no drowning
    EXPECT_FALSE(object("Player").getComponent<Tween>());
    EXPECT_EQ(count(logs, "GameOver!!"), 0);
    EXPECT_TRUE(object("Player").activeSelf());
}

// A fall into the water after the line glides the runner back onto the block it touched last;
// the blocks the glide passes through on its way pay nothing.
TEST_F(Bricks, TheGlideBackFromTheWaterPaysNoBlockOnItsWay) {
    load();
    place("Player", {0.0f, 1.0f, 15.0f});
    runner().speed = 10.0f;
    frames();
    startRace();
    ASSERT_TRUE(frameUntil([&] { return count(logs, "addPos!") == 2; }));
    EXPECT_EQ(canvasManager::Instance->coins, 250);
    place("Player", {0.0f, -3.8f, 50.0f});  // in the water past block 3
    ASSERT_TRUE(frameUntil([&] { return anim().isTriggerSet("Win"); }));
    EXPECT_NEAR(glm::distance(pos("Player"), pos("Blocks/2")), 0.0f, 1e-3);
    EXPECT_EQ(count(logs, "addPos!"), 2);
    EXPECT_EQ(canvasManager::Instance->coins, 250);
    EXPECT_EQ(runner().rewardCoin, 100);
}

TEST_F(Bricks, ABlockPaysEachTimeItIsTouched) {
    load();
    place("Player", {0.0f, 1.0f, 15.0f});
    runner().speed = 10.0f;
    frames();
    startRace();
    ASSERT_TRUE(frameUntil([&] { return count(logs, "addPos!") == 1; }));
    EXPECT_EQ(canvasManager::Instance->coins, 150);
    place("Player", {0.0f, 1.0f, 23.0f});  // past the line, back before block 1
    ASSERT_TRUE(frameUntil([&] { return count(logs, "addPos!") == 2; }));
    EXPECT_EQ(logs.back(), "1");
    EXPECT_EQ(canvasManager::Instance->coins, 200);
    EXPECT_EQ(rt.store().getInt("coins", 0), 200);
    // A balance read from a damaged store stays at the top instead of overflowing.
    canvasManager::Instance->coins = std::numeric_limits<int>::max();
    place("Player", {0.0f, 1.0f, 23.0f});
    ASSERT_TRUE(frameUntil([&] { return count(logs, "addPos!") == 3; }));
    EXPECT_EQ(canvasManager::Instance->coins, std::numeric_limits<int>::max());
}

TEST_F(Bricks, ABlockWithoutANumberPaysNothingAndTheRunGoesOn) {
    load();
    place("Player", {0.0f, 1.0f, 15.0f});
    runner().speed = 10.0f;
    frames();
    object("Blocks/2").setName("two");
    startRace();
    ASSERT_TRUE(frameUntil([&] { return count(logs, "two") == 1; }));
    EXPECT_EQ(runner().rewardCoin, 50);
    EXPECT_FALSE(runner().hasEnded());
    ASSERT_TRUE(frameUntil([&] { return runner().hasEnded(); }));
    EXPECT_EQ(runner().rewardCoin, 150);
}

}  // namespace
}  // namespace pw::test
