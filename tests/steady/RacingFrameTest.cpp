#include <gtest/gtest.h>

#include <ostream>
#include <streambuf>

#include "app/GameSetup.h"
#include "app/autopilot/Autopilot.h"
#include "engine/core/Runtime.h"
#include "race/GameManager.h"
#include "race/PlayerScript.h"
#include "tests/steady/CountingNew.h"

namespace pw::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMostFrames = 60 * 90;

// Takes every character and keeps none.
struct Discard : std::streambuf {
    int overflow(int c) override { return c; }
};

// The runner races: it runs, bridges or falls, and has neither drowned nor finished.
bool racing() {
    GameManager* gm = GameManager::Instance.get();
    PlayerScript* runner = gm ? gm->player.get() : nullptr;
    return runner && runner->hasStarted() && runner->object().activeInHierarchy() &&
           !runner->hasEnded();
}

// A level's race steered by the autopilot from the play signal, the trace written out: from the
// first frame after the level's first runs to the last frame before the race ends (a drowning,
// the finish), no frame allocates. Bricks, planks and contacts come from pooled and reserved
// storage that the level's load made room in.
TEST(RacingFrames, AllocateNothing) {
    for (int level : {1, 51}) {
        SCOPED_TRACE(level);
        Discard discard;
        std::ostream sink(&discard);
        Runtime rt;
        rt.trace().setOutput(&sink);
        rt.platform().launchOptions["editor"] = {{"channel", "NONE"}};
        configureGame(rt, HostOptions{"none", {}});
        rt.start(level);
        rt.runFrame(kFrame);
        Autopilot autopilot(rt, 7);
        autopilot.setMode(Autopilot::Mode::Steer);
        ASSERT_NE(GameManager::Instance.get(), nullptr);
        GameManager::Instance.get()->startGame = true;
        int frames = 0, allocating = 0;
        std::size_t most = 0;
        for (int f = 0; f < kMostFrames; ++f) {
            autopilot.beforeFrame();
            const bool before = racing();
            const std::size_t count = heapAllocations();
            rt.runFrame(kFrame);
            const std::size_t made = heapAllocations() - count;
            if (!before || !racing()) {
                if (frames > 0) break;
                continue;
            }
            ++frames;
            if (made > 0) ++allocating;
            most = std::max(most, made);
        }
        EXPECT_GT(frames, 200) << "the race lasted long enough to pick up and lay bricks";
        EXPECT_EQ(allocating, 0) << "of " << frames << " racing frames, at most " << most;
    }
}

}  // namespace
}  // namespace pw::test
