#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tools/content/Course.h"
#include "tools/content/Generate.h"

// The level layouts: every level can be won by a runner that collects along its route and lost
// by one that collects nothing, and the levels get harder.

namespace pw::content {
namespace {

std::vector<Course> allCourses() {
    std::vector<Course> out;
    for (int level = 1; level <= kLevels; ++level) {
        out.push_back(layoutCourse(levelParams(level, kLevelSeed)));
    }
    return out;
}

double totalGap(const Course& c) {
    double total = 0;
    for (const Gap& g : c.gaps) total += g.width();
    return total;
}

// Brick spots off the racers' own columns (the runner's and the AI racers' home columns: what
// a runner that strays finds) on the platforms before the gaps, per brick the gaps need.
double spareSpotsPerBrick(const Course& c) {
    const double own[] = {columnX(kRunnerColumn), columnX(0), columnX(1), columnX(5)};
    double spots = 0, bricks = 0;
    for (std::size_t i = 0; i < c.gaps.size(); ++i) {
        for (const Spot& s : c.platforms[i].spots) {
            spots += std::none_of(std::begin(own), std::end(own),
                                  [&](double x) { return std::abs(s.x - x) < 0.01; });
        }
        bricks += c.gaps[i].bricks;
    }
    return spots / bricks;
}

// How much longer the AI racers run than the straight line from their start to the finish.
double aiDetour(const Course& c) {
    double total = 0;
    for (int a = 0; a < kRacers; ++a) {
        total += pathLength(c.aiStarts[a], c.aiRoutes[a]) /
                 std::abs(c.aiRoutes[a].back().z - c.aiStarts[a].z);
    }
    return total / kRacers;
}

TEST(Course, DifficultyRisesWithTheLevel) {
    std::vector<Course> courses = allCourses();
    for (std::size_t i = 1; i < courses.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const Course& prev = courses[i - 1];
        const Course& c = courses[i];
        EXPECT_GE(c.gaps.size(), prev.gaps.size());
        EXPECT_GT(totalGap(c), totalGap(prev));
        // Serpentines are whole rows, so a level may weave a little more than the one before.
        EXPECT_LE(aiDetour(c), aiDetour(prev) + 0.02);
        EXPECT_GE(c.aiStarts[0].z, prev.aiStarts[0].z);
    }
    // From band to band of ten levels bricks get scarcer and the AI racers' routes straighter,
    // whatever the seed does within a band.
    auto band = [&](double (*measure)(const Course&), int first) {
        double sum = 0;
        int last = std::min(first + 9, kLevels);
        for (int l = first; l <= last; ++l) sum += measure(courses[l - 1]);
        return sum / (last - first + 1);
    };
    for (int first : {11, 21, 31, 41}) {
        SCOPED_TRACE(first);
        EXPECT_LT(band(spareSpotsPerBrick, first), band(spareSpotsPerBrick, first - 10));
        EXPECT_LT(band(aiDetour, first), band(aiDetour, first - 10));
    }
    EXPECT_EQ(courses.front().gaps.size(), 2u);
    EXPECT_EQ(courses.back().gaps.size(), 5u);
    EXPECT_GT(totalGap(courses.back()), 3 * totalGap(courses.front()));
}

TEST(Course, TheAutopilotRouteCollectsEnoughForEveryGap) {
    for (const Course& c : allCourses()) {
        SCOPED_TRACE(c.params.level);
        std::vector<int> got = bricksAlong(c, c.runnerStart, c.autopilot);
        int carried = 0;
        for (std::size_t i = 0; i < c.gaps.size(); ++i) {
            carried += got[i];
            EXPECT_GT(carried, c.gaps[i].bricks) << "before gap " << i;
            carried -= c.gaps[i].bricks;
        }
        EXPECT_GT(got.back(), 0) << "bricks on End for the finish blocks";
    }
}

TEST(Course, ARunnerThatDoesNotSteerCollectsNothingAndDrownsAtTheFirstGap) {
    for (const Course& c : allCourses()) {
        SCOPED_TRACE(c.params.level);
        Point ahead{c.runnerStart.x, c.end()};
        std::vector<int> got = bricksAlong(c, c.runnerStart, {ahead});
        EXPECT_EQ(std::accumulate(got.begin(), got.end(), 0), 0);
        ASSERT_FALSE(c.gaps.empty());
        EXPECT_GE(c.gaps[0].bricks, 3);
    }
}

// The AI racers take bricks from their own columns, never from the runner's, and keep clear of
// the runner's start line: they never shove a runner that is not steered onto bricks, and their
// bridges never lie under its way.
TEST(Course, AiRoutesKeepOffTheRunnersColumnAndStartLine) {
    for (const Course& c : allCourses()) {
        SCOPED_TRACE(c.params.level);
        for (int a = 0; a < kRacers; ++a) {
            EXPECT_GE(std::abs(c.aiStarts[a].x - c.runnerStart.x), kAiClearance) << a;
            for (const Point& p : c.aiRoutes[a]) {
                EXPECT_GT(std::abs(p.x - columnX(kRunnerColumn)), 2 * kPickupReach) << a;
                EXPECT_GE(std::abs(p.x - c.runnerStart.x), kAiClearance) << a;
            }
            EXPECT_GT(c.aiRoutes[a].back().z, c.finishLine) << "AI racer " << a << " crosses";
        }
    }
}

TEST(Course, TenFinishBlocksStepDownOverTheWaterAfterTheFinishLine) {
    for (const Course& c : allCourses()) {
        SCOPED_TRACE(c.params.level);
        ASSERT_EQ(c.blocks.size(), static_cast<std::size_t>(kBlocks));
        EXPECT_LT(c.finishLine, c.platforms.back().z1);
        EXPECT_GT(c.blocks.front().z0, c.platforms.back().z1);
        // The runner's probe reaches 0.7 below the course: no block is ground from up there.
        EXPECT_LT(c.blocks.front().top, -0.7);
        for (std::size_t k = 1; k < c.blocks.size(); ++k) {
            EXPECT_LT(c.blocks[k].top, c.blocks[k - 1].top);
            EXPECT_GT(c.blocks[k].z0, c.blocks[k - 1].z1);
        }
        EXPECT_GT(c.blocks.back().top, kWaterTop);
    }
}

}  // namespace
}  // namespace pw::content
