#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>

#include "tools/content/Course.h"
#include "tools/content/Generate.h"
#include "tools/content/LevelScene.h"
#include "tools/content/Rivals.h"

// The level layouts: the same seed lays out the same levels; a runner left to run straight on
// level 1 takes bricks over the first gap only; every gap has its bricks within the runner's
// reach; the levels grow; the three rivals go their own ways, away from the runner's column over
// the gaps, and from level 4 through its field.

namespace pw::content {
namespace {

const std::vector<Course>& allCourses() {
    static const std::vector<Course> courses = [] {
        std::vector<Course> out;
        for (int level = 1; level <= kLevels; ++level) {
            out.push_back(layoutCourse(levelParams(level, kLevelSeed)));
        }
        return out;
    }();
    return courses;
}

Json racerTemplate() {
    std::ifstream in(std::string(PW_ASSETS_DIR) + "/resources/Level/Racer.json");
    return Json::parse(in);
}

// The spots of a platform within reach of a racer running straight along x.
int spotsAlong(const Platform& p, double x) {
    return static_cast<int>(std::count_if(p.spots.begin(), p.spots.end(), [&](const Spot& s) {
        return std::abs(s.x - x) < kPickupReach;
    }));
}

double totalGap(const Course& c) {
    double total = 0;
    for (const Gap& g : c.gaps) total += g.width();
    return total;
}

TEST(Course, TheSameSeedLaysOutTheSameLevels) {
    Json racer = racerTemplate();
    for (int level : {1, 4, 19, 51}) {
        SCOPED_TRACE(level);
        Json once = levelScene(layoutCourse(levelParams(level, kLevelSeed)), racer);
        EXPECT_EQ(once, levelScene(allCourses()[level - 1], racer));
        EXPECT_NE(once, levelScene(layoutCourse(levelParams(level, kLevelSeed + 1)), racer));
    }
}

// Its start line runs over a row of bricks, a few more than the first gap takes and none after
// it; the column 0.8 to its right holds enough for every gap.
TEST(Course, OnLevelOneARunnerLeftToRunStraightTakesBricksForTheFirstGapOnly) {
    const Course& c = allCourses()[0];
    ASSERT_GE(c.gaps.size(), 2u);
    EXPECT_EQ(c.runnerStart.x, 0.0);
    int startLine = spotsAlong(c.platforms[0], c.runnerStart.x);
    EXPECT_GT(startLine, c.gaps[0].bricks);
    EXPECT_LT(startLine - c.gaps[0].bricks, c.gaps[1].bricks);
    for (std::size_t i = 1; i < c.platforms.size(); ++i)
        EXPECT_EQ(spotsAlong(c.platforms[i], c.runnerStart.x), 0) << i;
    for (std::size_t i = 0; i < c.gaps.size(); ++i) {
        EXPECT_GT(spotsAlong(c.platforms[i], c.platforms[i].columnAt(kRunnerColumn)),
                  c.gaps[i].bricks)
            << i;
    }
}

// However scarce the level, its field holds the bricks each gap takes on the runner's column
// and the ones beside it, with bricks to spare for those the rivals take.
TEST(Course, EveryGapsBricksLieWithinTheRunnersReach) {
    for (const Course& c : allCourses()) {
        SCOPED_TRACE(c.params.level);
        for (std::size_t i = 0; i < c.gaps.size(); ++i) {
            const Platform& p = c.platforms[i];
            int near = 0;
            for (int col : {kRunnerColumn - 1, kRunnerColumn, kRunnerColumn + 1})
                near += spotsAlong(p, p.columnAt(col));
            // Twice what the gap takes, but for the hard levels, which hold fewer on the
            // runner's own column.
            EXPECT_GE(near, 2 * std::min(1.0, c.params.laneShare) * c.gaps[i].bricks)
                << "platform " << i;
        }
    }
}

// Later levels have more and wider gaps, turns and narrower fields, and more of them are shared
// with the rivals.
TEST(Course, LevelsGrowFromBandToBand) {
    const auto& courses = allCourses();
    auto band = [&](int first, auto measure) {
        double sum = 0;
        int last = std::min(first + 9, kLevels);
        for (int l = first; l <= last; ++l) sum += measure(courses[l - 1]);
        return sum / (last - first + 1);
    };
    auto gaps = [](const Course& c) { return static_cast<double>(c.gaps.size()); };
    auto width = [](const Course& c) { return totalGap(c) / c.gaps.size(); };
    auto turns = [](const Course& c) {
        double most = 0;
        for (const Platform& p : c.platforms) most = std::max(most, std::abs(p.cx));
        return most;
    };
    auto columns = [](const Course& c) {
        return static_cast<double>(c.platforms.front().columns.size());
    };
    for (int first : {11, 21, 31, 41}) {
        SCOPED_TRACE(first);
        EXPECT_GT(band(first, gaps), band(first - 10, gaps));
        EXPECT_GT(band(first, width), band(first - 10, width));
        EXPECT_GE(band(first, turns), band(first - 10, turns));
        EXPECT_LE(band(first, columns), band(first - 10, columns));
    }
    EXPECT_EQ(turns(courses.front()), 0.0);
    EXPECT_GT(turns(courses.back()), 2.0);
    EXPECT_LT(columns(courses.back()), kColumns);
    EXPECT_GT(totalGap(courses.back()), 3 * totalGap(courses.front()));
}

// The collector's way passes far more bricks than its gaps take, the short way runs straight
// with a few to spare; each rival crosses every gap away from the runner's column and finishes
// across the line.
TEST(Course, TheThreeRivalsGoTheirOwnWays) {
    for (const Course& c : allCourses()) {
        SCOPED_TRACE(c.params.level);
        for (int a = 0; a < kRacers; ++a) {
            const auto& route = c.aiRoutes[a];
            ASSERT_FALSE(route.empty());
            EXPECT_GT(route.back().z, c.finishLine) << a;
            std::vector<int> got = bricksAlong(c, c.aiStarts[a], route);
            int taken = 0, needed = 0;
            for (std::size_t i = c.platformAt(c.aiStarts[a].z); i < c.gaps.size(); ++i) {
                taken += got[i];
                needed += c.gaps[i].bricks;
                // Where it lines up for the gap.
                const Platform& p = c.platforms[i];
                auto exit = std::find_if(route.begin(), route.end(), [&](const Point& q) {
                    return std::abs(q.z - (p.z1 - 0.4)) < 1e-6;
                });
                ASSERT_NE(exit, route.end()) << a << " over gap " << i;
                EXPECT_GT(std::abs(exit->x - c.platforms[i + 1].columnAt(kRunnerColumn)), 1.59);
            }
            // A rival that waits for the race further up the course finds no brick under its
            // start, and the short fields of a hard level leave the short way a brick or two
            // below what the runner's gaps take.
            if (rivalStyle(a) == RivalStyle::Collector) {
                EXPECT_GT(taken, 1.2 * needed);
            }
            if (rivalStyle(a) == RivalStyle::Short) {
                EXPECT_GE(taken, needed - 2);
            }
        }
        EXPECT_GT(pathLength(c.aiStarts[0], c.aiRoutes[0]) / (c.finishLine - c.aiStarts[0].z),
                  pathLength(c.aiStarts[1], c.aiRoutes[1]) / (c.finishLine - c.aiStarts[1].z));
    }
}

// From level 4 a rival's way runs over a spot of the runner's column on some platform, so it
// takes the runner's bricks; before that the rivals keep to columns of their own.
TEST(Course, RivalsShareTheRunnersFieldFromLevelFour) {
    for (const Course& c : allCourses()) {
        SCOPED_TRACE(c.params.level);
        bool shared = false;
        for (const Platform& p : c.platforms) {
            for (const Spot& spot : p.spots) {
                if (std::abs(spot.x - p.columnAt(kRunnerColumn)) > 0.01) continue;
                for (int a = 0; a < kRacers; ++a)
                    shared |= passes(c.aiStarts[a], c.aiRoutes[a], spot);
            }
        }
        EXPECT_EQ(shared, c.params.level >= 4);
    }
}

TEST(Course, TenFinishBlocksStepDownOverTheWaterAfterTheFinishLine) {
    for (const Course& c : allCourses()) {
        SCOPED_TRACE(c.params.level);
        ASSERT_EQ(c.blocks.size(), static_cast<std::size_t>(kBlocks));
        EXPECT_LT(c.finishLine, c.platforms.back().z1);
        EXPECT_EQ(c.platforms.back().cx, 0.0);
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
