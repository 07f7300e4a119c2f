/*
 * Checks the spots that hold bricks on the track: what each one shows, and when a picked brick
 * comes back. The tests switch the group of spots on, then hide bricks either by letting the
 * runner run over them or by calling the respawn method directly. Refilling is timed on the game
 * clock, read once a frame.
 */
#include "race/PlatformSpawner.h"
#include "tests/race/RaceFixture.h"

namespace pw::test {
namespace {

using BrickSpots = RaceFixture;

TEST_F(BrickSpots, EachSpotShowsItsOwnBrickAsAChildWhereItStands) {
    load();
    object("Spots").setActive(true);
    frames();
    for (int i = 0; i < 8; ++i) {
        SceneObject& spot = object("Spots/Spot" + std::to_string(i));
        ASSERT_EQ(spot.childCount(), 1u);
        SceneObject& brick = *spot.child(0);
        EXPECT_NEAR(glm::distance(brick.transform().position(), spot.transform().position()), 0.0f,
                    1e-5);
        // The racers find the spot from the touched collider's grandparent.
        EXPECT_EQ(brick.child(0)->parent()->parent(), &spot);
        EXPECT_TRUE(brick.child(0)->compareTag("brick"));
    }
}

TEST_F(BrickSpots, PickedSpotsRefillInOrderTwoSecondsOfGameTimeEach) {
    load();
    object("Spots").setActive(true);
    runner().speed = 10.0f;
    frames();
    startRace();
    // -1 means not seen yet. Only the first hiding and the first return of each brick are kept, so
    // a later pick does not disturb them.
    std::vector<double> hidden(8, -1.0), shown(8, -1.0);
    for (int f = 0; f < 300; ++f) {
        frames();
        for (std::size_t i = 0; i < 8; ++i) {
            bool visible = object("Spots/Spot" + std::to_string(i)).child(0)->activeSelf();
            if (!visible && hidden[i] < 0) hidden[i] = rt.time().gameTime();
            if (visible && hidden[i] >= 0 && shown[i] < 0) shown[i] = rt.time().gameTime();
        }
    }
    for (std::size_t i = 0; i < 8; ++i) {
        // A return is noted only after a hiding, so this also proves that the runner picked the
        // brick.
        ASSERT_GE(shown[i], 0.0) << i;
        // Both times are read after a whole frame, so the difference may be off by one frame.
        EXPECT_NEAR(shown[i] - hidden[i], 2.0, kFrame + 1e-9) << i;
        if (i > 0) {
            // Strictly later: two spots refilling in the same frame would fail.
            EXPECT_GT(shown[i], shown[i - 1]) << i;
        }
    }
}

TEST_F(BrickSpots, TheTwoSecondsStandStillWhileTheTimeScaleIsZero) {
    load();
    object("Spots").setActive(true);
    frames();
    SceneObject& spot = object("Spots/Spot0");
    // Hides the brick at once, with no frame in between, and starts the wait.
    spot.getComponent<PlatformSpawner>()->RespawnMethod();
    EXPECT_FALSE(spot.child(0)->activeSelf());
    rt.time().setTimeScale(0.0);
    frames(300);
    EXPECT_FALSE(spot.child(0)->activeSelf());
    rt.time().setTimeScale(1.0);
    // 99 frames of 0.02 s make 1.98 s, just short of the wait; two more make 2.02 s. Had the 300
    // stopped frames counted, the brick would be back already.
    frames(99);
    EXPECT_FALSE(spot.child(0)->activeSelf());
    frames(2);
    EXPECT_TRUE(spot.child(0)->activeSelf());
}

}  // namespace
}  // namespace pw::test
