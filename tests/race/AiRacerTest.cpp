#include "tests/race/RaceFixture.h"

namespace pw::test {
namespace {

using AiRacer = RaceFixture;

// Replaces a route group's waypoints before the racers start.
void route(RaceFixture& f, const std::string& group, const std::vector<glm::vec3>& points) {
    SceneObject& g = f.object("Routes/" + group);
    while (g.childCount() > 0) {
        SceneObject* old = g.child(0);
        old->setParent(nullptr);
        f.rt.destroy(old);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        f.rt.createObject("W" + std::to_string(i), &g).transform().localPosition = points[i];
    }
}

// Only "Ai" races: the other two stand without ticks.
void aloneOnTrack(RaceFixture& f) {
    f.ai("Ai_1")->setEnabled(false);
    f.ai("Ai_2")->setEnabled(false);
}

TEST_F(AiRacer, FollowsItsRouteWithoutOvershootingAndThenStands) {
    load();
    const std::vector<glm::vec3> points = {
        {-3, 1, 3}, {-1, 1, 4}, {-1, 1, 6}, {-3, 1, 7}, {-3, 1, 8}};
    route(*this, "Route0", points);
    aloneOnTrack(*this);
    // A brick spot on the way: the racer takes its brick, without a sound.
    SceneObject& spots = object("Spots");
    for (std::size_t i = 1; i < spots.childCount(); ++i) spots.child(i)->setActive(false);
    object("Spots/Spot0").transform().setPosition({-1.0f, 0.15f, 5.0f});
    spots.setActive(true);
    frames();
    ai("Ai")->speed = 10.0f;
    startRace();
    frames();
    std::size_t next = 0;
    glm::vec3 last = pos("Ai");
    for (int f = 0; f < 200 && next < points.size(); ++f) {
        frames();
        glm::vec3 now = pos("Ai");
        EXPECT_LE(glm::distance(now, last), 0.2f + 1e-3f) << "frame " << f;
        if (glm::distance(now, points[next]) < 0.1f) {
            ++next;
        } else {
            glm::vec3 ahead = object("Ai").transform().forward();
            EXPECT_GT(glm::dot(ahead, glm::normalize(points[next] - now)), 0.99f) << f;
        }
        last = now;
    }
    EXPECT_EQ(next, points.size());
    EXPECT_TRUE(ai("Ai")->waypoints.empty());
    EXPECT_EQ(stack("Ai"), 1u);
    EXPECT_FALSE(object("Spots/Spot0").child(0)->activeSelf());
    EXPECT_EQ(sounds, std::vector<std::string>{"bg"});  // the HUD's music, nothing of the racer's
    doneLines = 0;
    frames(10);
    EXPECT_EQ(doneLines, 10);  // once every physics step
    EXPECT_NEAR(glm::distance(pos("Ai"), points.back()), 0.0f, 0.1f);
}

TEST_F(AiRacer, WaterPutsItBackOnTheWaypointItWasHeadingFor) {
    load();
    place("End", {0.0f, -0.5f, 40.0f});
    place("FinishLine", {0.0f, 0.0f, 200.0f});
    route(*this, "Route0", {{-3, 1, 40}, {-3, 1, 42}});
    aloneOnTrack(*this);
    frames();
    startRace();
    ASSERT_TRUE(frameUntil([&] { return pos("Ai").z > 30.0f; }));
    EXPECT_NEAR(glm::distance(pos("Ai"), {-3, 1, 40}), 0.0f, 0.2f);
    EXPECT_TRUE(object("Ai").activeSelf());
    // It keeps the speed of its fall, which the ground under the waypoint takes.
    EXPECT_LT(object("Ai").getComponent<Rigidbody>()->velocity().y, -5.0f);
    frames();
    EXPECT_NEAR(pos("Ai").y, 1.0f, 0.05f);
    // It carries on from there.
    ASSERT_TRUE(frameUntil([&] { return ai("Ai")->waypoints.empty(); }));
    frames(20);
    EXPECT_NEAR(glm::distance(pos("Ai"), {-3, 1, 42}), 0.0f, 0.1f);
}

TEST_F(AiRacer, KeepsGravityOnGroundAndEasesFourTimesFaster) {
    load();
    frames();  // 5 + (10 − 5) × min(4 × 0.02, 1)
    EXPECT_NEAR(ai("Ai")->speed, 5.4f, 1e-5);
    EXPECT_TRUE(ai("Ai")->rb->useGravity);
    EXPECT_FALSE(runner().rb->useGravity);
}

TEST_F(AiRacer, APlanksBoostLastsOnlyAsLongAsItsFrame) {
    load();
    frames(200);
    giveBricks(1, "Ai");
    ai("Ai")->SpawnBridge();  // boost += 0.02 s
    frames();
    EXPECT_EQ(ai("Ai")->speed, 15.0f);
    frames();  // 15 + (10 − 15) × 0.08
    EXPECT_NEAR(ai("Ai")->speed, 14.6f, 1e-4);
}

TEST_F(AiRacer, ShowsTheLookAfterItsNumberWhateverThePlayerChose) {
    load();
    frames();
    logs.clear();
    ai("Ai_1")->SetCharacter(5);
    EXPECT_EQ(anim("Ai_1").object().name(), "Look2");
    EXPECT_EQ(logs, std::vector<std::string>{"2"});
    // Its eighth child is hidden when it starts.
    EXPECT_FALSE(object("Ai_1").child(7)->activeSelf());
    EXPECT_TRUE(object("Ai_1").child(6)->activeSelf());
}

}  // namespace
}  // namespace pw::test
