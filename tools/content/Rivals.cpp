#include "tools/content/Rivals.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "tools/content/CourseWalk.h"
#include "tools/content/Pace.h"

namespace pw::content {
namespace {

// Each rival's lane over the gaps (from a platform's middle) and, on a field of its own, the
// column it runs along and the one it weaves to.
struct Lane {
    double lane;
    int home, weave;
};
constexpr Lane kLanes[kRacers] = {{-2.4, 1, 2}, {3.2, 5, 4}, {-4.0, 0, 1}};
constexpr RivalStyle kStyles[kRacers] = {RivalStyle::Collector, RivalStyle::Short,
                                         RivalStyle::Fine};
// The collector takes this many bricks per brick a gap takes; the short way one to spare; the
// fine one just what the gap takes, but on this share of the platforms where its field is not
// the runner's none at all (an AI racer a few planks short still reaches the far side: it keeps
// moving towards its waypoint as it starts to fall).
constexpr double kCollectorShare = 1.5;
constexpr double kCollectorWeave = 1.0;
constexpr int kShortSpare = 1;
constexpr double kFineFallShare = 0.2;
constexpr int kCountSlack = 4;
// How far inside a platform's side a rival lines up for a gap; where it stands and aims.
constexpr double kLaneInside = 5.0;
constexpr double kEntry = 1.0, kExit = 0.4, kBeyondLine = 2.5;
// The searches for a rival's weaving and head start: steps and the room kept around gaps.
constexpr int kSearchSteps = 12;
constexpr double kClearOfGap = 1.5;
// The room kept clear of spots around a rival's start, sideways and along the course.
constexpr double kStartClearX = 0.5, kStartClearZ = 1.0;

// The columns a rival runs along and weaves to on one platform.
struct Columns {
    int home, weave;
};

int nearestIn(const std::vector<int>& columns, int wanted, int other = -1) {
    int best = -1;
    for (int c : columns) {
        if (c == other) continue;
        if (best < 0 ||
            std::abs(columnX(c) - columnX(wanted)) < std::abs(columnX(best) - columnX(wanted)))
            best = c;
    }
    return best < 0 ? wanted : best;
}

class RivalPlanner {
  public:
    RivalPlanner(Course& course, Random& random) : c_(course), random_(random) {
        const std::size_t n = c_.platforms.size();
        // The level's share of the platforms (one at least, when it shares any), in a seeded
        // choice, each run through by a seeded rival.
        sharer_.assign(n, -1);
        std::vector<std::size_t> order(n - 1);
        for (std::size_t i = 0; i + 1 < n; ++i) order[i] = i;
        for (std::size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[random_.range(0, static_cast<int>(i))]);
        double share = c_.params.shared * static_cast<double>(order.size());
        std::size_t shared = share > 0.0 ? std::max<std::size_t>(1, std::lround(share)) : 0;
        for (std::size_t k = 0; k < shared && k < order.size(); ++k)
            sharer_[order[k]] = random_.range(0, kRacers);
        for (auto& falls : falls_) falls.assign(n, false);
        // The fine rival runs short only where no other racer's column is its own.
        const int fine = 2;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            Columns mine = columnsOn(i, fine);
            bool own = mine.home != kRunnerColumn;
            for (int a = 0; a < kRacers; ++a) {
                Columns theirs = columnsOn(i, a);
                own = own && (a == fine || (theirs.home != mine.home && theirs.weave != mine.home));
            }
            falls_[fine][i] = own && random_.value() < kFineFallShare;
        }
    }

    void plan() {
        std::vector<Point> toLine = c_.autopilot;
        toLine.back() = {toLine.back().x, c_.finishLine};
        double runner = raceSeconds(c_, c_.runnerStart, toLine, false, c_.params.speedLevel);
        int order[kRacers] = {0, 1, 2};
        for (int i = kRacers - 1; i > 0; --i) std::swap(order[i], order[random_.range(0, i + 1)]);
        for (int k = 0; k < kRacers; ++k) {
            int a = order[k];
            double target = runner + c_.params.rivalMargin + k * c_.params.rivalSpread;
            placeRival(a, target);
        }
        for (int a = 0; a < kRacers; ++a) supply(a);
        for (int a = 0; a < kRacers; ++a) {
            if (kStyles[a] == RivalStyle::Fine) thinOut(a);
        }
        for (int a = 0; a < kRacers; ++a) clearStart(a);
        for (int a = 0; a < kRacers; ++a) {
            c_.aiSeconds[a] = seconds(a, c_.aiStarts[a], c_.aiRoutes[a]);
        }
        for (Platform& p : c_.platforms) sortSpots(p);
    }

  private:
    Columns columnsOn(std::size_t i, int a) const {
        const Platform& p = c_.platforms[i];
        Columns own{kLanes[a].home, kLanes[a].weave};
        if (sharer_[i] == a) {
            // Through the runner's column, weaving to its neighbour on the rival's side.
            own = {kRunnerColumn,
                   kLanes[a].lane < columnX(kRunnerColumn) ? kRunnerColumn - 1 : kRunnerColumn + 1};
        }
        int home = nearestIn(p.columns, own.home);
        return {home, nearestIn(p.columns, own.weave, home)};
    }

    static bool weaves(std::size_t i, int row, double share) {
        if (row % 2 == 0) return false;
        double pick = std::fmod(row * 0.618034 + static_cast<double>(i) * 0.31, 1.0);
        return pick < share;
    }

    double laneX(std::size_t i, int a) const { return c_.platforms[i].cx + kLanes[a].lane; }

    // Where it crosses the gap after platform i, straight on: its lane on the next platform, or,
    // where this platform ends first, the lane on the other side of the next one's middle (which
    // keeps as clear of the runner's column).
    double crossX(std::size_t i, int a) const {
        double next = c_.platforms[i + 1].cx, here = c_.platforms[i].cx;
        double lane = kLanes[a].lane;
        return std::abs(next + lane - here) <= kLaneInside ? next + lane : next - lane;
    }

    // The rival's way from `start` (on platform p0), weaving on that share of its rows.
    std::vector<Point> route(int a, std::size_t p0, double startZ, double share) const {
        std::vector<Point> way;
        const auto& ps = c_.platforms;
        for (std::size_t i = p0; i < ps.size(); ++i) {
            const Platform& p = ps[i];
            Columns cols = columnsOn(i, a);
            if (i > p0) way.push_back({crossX(i - 1, a), p.z0 + kEntry});
            double lastX = 1e9;
            for (int r = 0; r < p.rows; ++r) {
                if (i == p0 && p.rowZ(r) <= startZ + 0.5) continue;
                double x = p.columnAt(weaves(i, r, share) ? cols.weave : cols.home);
                if (x != lastX || r == p.rows - 1) way.push_back({x, p.rowZ(r)});
                lastX = x;
            }
            if (i + 1 < ps.size()) {
                way.push_back({crossX(i, a), p.z1 - kExit});
            } else {
                way.push_back({laneX(i, a), c_.finishLine + kBeyondLine});
            }
        }
        return way;
    }

    // The planks of each gap as an AI racer meets it, and what each platform is to give it.
    int wanted(int a, std::size_t i) const {
        if (i >= c_.gaps.size()) return 0;
        Pace pace = Pace::aiRacer();
        int need = pace.crossGap(c_.gaps[i].width());
        switch (kStyles[a]) {
            case RivalStyle::Collector:
                return static_cast<int>(std::ceil(need * kCollectorShare));
            case RivalStyle::Short:
                return need + kShortSpare;
            case RivalStyle::Fine:
                return falls_[a][i] ? 0 : need;
        }
        return need;
    }

    // Its race along the way, with the bricks each platform is to give it (a few more where it is
    // not to run short: it is not to fall where the count is only a little off).
    double seconds(int a, Point start, const std::vector<Point>& way) const {
        std::vector<int> bricks;
        for (std::size_t i = 0; i < c_.platforms.size(); ++i) {
            int w = wanted(a, i);
            bricks.push_back(w > 0 ? w + kCountSlack : 0);
        }
        return raceSeconds(c_, start, way, true, 0, bricks);
    }

    Point startOn(int a, std::size_t i, double z) const {
        return {c_.platforms[i].columnAt(columnsOn(i, a).home), z};
    }

    // Starts further ahead while it is too slow from the start line, on ground clear of the gaps;
    // then weaves more while it is too fast from there.
    void placeRival(int a, double target) {
        double base = kStyles[a] == RivalStyle::Collector ? kCollectorWeave : 0.0;
        std::size_t i = 0;
        double z = 0.0;
        if (seconds(a, {kLanes[a].lane, 0.0}, route(a, 0, 0.0, base)) > target) {
            double lo = 0.0, hi = c_.finishLine - 2 * kClearOfGap;
            for (int k = 0; k < kSearchSteps; ++k) {
                double mid = (lo + hi) / 2;
                std::size_t p = c_.platformAt(mid);
                (seconds(a, startOn(a, p, mid), route(a, p, mid, base)) > target ? lo : hi) = mid;
            }
            z = lo;
            i = c_.platformAt(z);
            if (i < c_.gaps.size() && z > c_.gaps[i].z0 - kClearOfGap) {
                ++i;
                z = c_.platforms[i].z0 + kClearOfGap;
            }
        }
        Point start = i == 0 && z == 0.0 ? Point{kLanes[a].lane, 0.0} : startOn(a, i, z);
        double lo = base, hi = base;
        if (seconds(a, start, route(a, i, z, base)) < target) {
            hi = 1.0;
            for (int k = 0; k < kSearchSteps; ++k) {
                double mid = (lo + hi) / 2;
                (seconds(a, start, route(a, i, z, mid)) < target ? lo : hi) = mid;
            }
        }
        set(a, start, route(a, i, z, hi));
    }

    void set(int a, Point start, std::vector<Point> way) {
        c_.aiStarts[a] = start;
        c_.aiRoutes[a] = std::move(way);
    }

    bool onWay(int a, const Spot& s) const { return passes(c_.aiStarts[a], c_.aiRoutes[a], s); }

    // The fine rival's platforms with too few bricks: spots on its way beyond its count go,
    // but for those on the runner's column.
    void thinOut(int a) {
        std::vector<int> have = bricksAlong(c_, c_.aiStarts[a], c_.aiRoutes[a]);
        for (std::size_t i = 0; i < c_.gaps.size(); ++i) {
            if (!falls_[a][i]) continue;
            Platform& p = c_.platforms[i];
            int extra = have[i] - wanted(a, i);
            double runnerX = p.columnAt(kRunnerColumn);
            for (auto it = p.spots.begin(); it != p.spots.end() && extra > 0;) {
                if (std::abs(it->x - runnerX) > 0.1 && onWay(a, *it)) {
                    it = p.spots.erase(it);
                    --extra;
                } else {
                    ++it;
                }
            }
        }
    }

    // No spot under a rival where it waits for the race: it would pick the brick up, and again
    // each time the spot fills, while the player is still in the menu.
    void clearStart(int a) {
        const Point start = c_.aiStarts[a];
        Platform& p = c_.platforms[c_.platformAt(start.z)];
        std::erase_if(p.spots, [&](const Spot& s) {
            return std::abs(s.x - start.x) < kStartClearX && std::abs(s.z - start.z) < kStartClearZ;
        });
    }

    // Spots where the rival's way crosses a row, until each platform gives what it is to give.
    void supply(int a) {
        std::vector<int> have = bricksAlong(c_, c_.aiStarts[a], c_.aiRoutes[a]);
        for (std::size_t i = 0; i < c_.gaps.size(); ++i) {
            Platform& p = c_.platforms[i];
            Columns cols = columnsOn(i, a);
            for (int r = p.rows - 1; r >= 0 && have[i] < wanted(a, i); --r) {
                for (int col : {cols.home, cols.weave}) {
                    Spot s{p.columnAt(col), p.rowZ(r)};
                    bool taken = std::any_of(p.spots.begin(), p.spots.end(), [&](const Spot& o) {
                        return std::abs(o.x - s.x) < 0.1 && std::abs(o.z - s.z) < 0.1;
                    });
                    if (taken || !onWay(a, s) || have[i] >= wanted(a, i)) continue;
                    p.spots.push_back(s);
                    ++have[i];
                }
            }
        }
    }

    Course& c_;
    Random& random_;
    std::vector<int> sharer_;  // by platform: the rival running through the runner's field
    std::array<std::vector<bool>, kRacers> falls_;
};

}  // namespace

RivalStyle rivalStyle(int wayNo) {
    return kStyles[wayNo];
}

void planRivals(Course& course, Random& random) {
    RivalPlanner(course, random).plan();
}

}  // namespace pw::content
