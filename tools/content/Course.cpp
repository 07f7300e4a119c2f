#include "tools/content/Course.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "tools/content/CourseWalk.h"
#include "tools/content/Pace.h"
#include "tools/content/Rivals.h"

namespace pw::content {
namespace {

constexpr double kColumnX[kColumns] = {-4.8, -3.2, -1.6, 0.8, 2.4, 4.0};
constexpr double kFieldMargin = 2.0;  // run-in of a platform's brick field
// From a field's end to the platform's edge: room to line up for the gap, more before a turn.
constexpr double kRunUp = 4.0, kRunUpPerTurn = 1.5;
constexpr double kBlockDepth = 2.6, kBlockGap = 0.6, kBlockDrop = 0.35, kFirstBlockTop = -0.9;
constexpr double kFirstBlockGap = 1.2;  // water between "End" and the first block
constexpr double kRunOut = 4.0;         // "End" beyond the finish line
constexpr int kEndRows = 5;
// The runner's start line: the spots on it are a few more than the first gap takes.
constexpr int kStartLineSpare = 2;

// Gap widths around the mean, in a seeded order; their mean stays the level's mean.
std::vector<double> gapWidths(const LevelParams& p, Random& random) {
    std::vector<double> w;
    for (int i = 0; i < p.gaps; ++i) {
        double spread = p.gaps > 1 ? 0.2 * (static_cast<double>(i) / (p.gaps - 1) - 0.5) : 0.0;
        w.push_back(p.gapWidth * (1.0 + spread));
    }
    for (int i = p.gaps - 1; i > 0; --i) std::swap(w[i], w[random.range(0, i + 1)]);
    return w;
}

// The field's columns: the `count` nearest to the runner's, in column order.
std::vector<int> fieldColumns(int count) {
    std::vector<int> all(kColumns);
    for (int c = 0; c < kColumns; ++c) all[c] = c;
    std::stable_sort(all.begin(), all.end(), [](int a, int b) {
        return std::abs(kColumnX[a] - kColumnX[kRunnerColumn]) <
               std::abs(kColumnX[b] - kColumnX[kRunnerColumn]);
    });
    all.resize(static_cast<std::size_t>(std::clamp(count, 1, kColumns)));
    std::sort(all.begin(), all.end());
    return all;
}

// `keep` of the rows, in a seeded choice, in order.
std::vector<int> someRows(int rows, int keep, Random& random) {
    std::vector<int> order(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) order[r] = r;
    for (int r = rows - 1; r > 0; --r) std::swap(order[r], order[random.range(0, r + 1)]);
    order.resize(static_cast<std::size_t>(std::clamp(keep, 0, rows)));
    std::sort(order.begin(), order.end());
    return order;
}

double segmentDistance(Point p, Point a, Point b) {
    double dx = b.x - a.x, dz = b.z - a.z;
    double len2 = dx * dx + dz * dz;
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.z - (a.z + t * dz));
}

// Lays the course out platform by platform from the start.
class CourseBuilder {
  public:
    explicit CourseBuilder(const LevelParams& p) : random_(p.seed) {
        c_.params = p;
        widths_ = gapWidths(p, random_);
    }

    Course build() {
        layOut();
        runnerRoute();
        fillFields();
        addBlocks();
        planRivals(c_, random_);
        std::vector<Point> toLine = c_.autopilot;
        toLine.back() = {toLine.back().x, c_.finishLine};
        c_.runnerSeconds = raceSeconds(c_, c_.runnerStart, toLine, false, c_.params.speedLevel);
        return std::move(c_);
    }

  private:
    double sideways() { return c_.params.turn * (2.0 * random_.value() - 1.0); }

    void layOut() {
        const LevelParams& p = c_.params;
        double z = -3.0, cx = 0.0;
        for (int i = 0; i <= p.gaps; ++i) {
            bool last = i == p.gaps;
            Platform plat;
            plat.name = i == 0 ? "Start" : last ? "End" : "Platform" + std::to_string(i);
            plat.cx = cx;
            plat.z0 = z;
            plat.columns = fieldColumns(last ? kColumns : p.fieldColumns);
            plat.fieldZ0 = (i == 0 ? 1.0 : z) + kFieldMargin;
            // The next platform's place across: the middle line for "End".
            double next = i + 1 >= p.gaps ? 0.0 : std::clamp(cx + sideways(), -p.turn, p.turn);
            if (last) {
                plat.rows = kEndRows;
                plat.z1 = plat.fieldZ1() + kFieldMargin + kRunOut;
                c_.finishLine = plat.z1 - kRunOut;
            } else {
                // Rows for the gap's crossing at cruising speed, the slowest and dearest.
                int planks = Pace::runner(p.speedLevel).crossGap(widths_[i]);
                plat.rows = static_cast<int>(std::ceil(planks * p.rowFactor));
                plat.z1 = plat.fieldZ1() + kRunUp + kRunUpPerTurn * std::abs(next - cx);
                c_.gaps.push_back({plat.z1, plat.z1 + widths_[i], 0});
                z = plat.z1 + widths_[i];
            }
            c_.platforms.push_back(std::move(plat));
            cx = next;
        }
    }

    // Through the runner's column of each platform; it moves over to the next platform's column
    // after its field and crosses straight.
    void runnerRoute() {
        const auto& ps = c_.platforms;
        for (std::size_t i = 0; i < ps.size(); ++i) {
            double x = ps[i].columnAt(kRunnerColumn);
            if (i > 0) c_.autopilot.push_back({x, ps[i].z0 + 1.0});
            c_.autopilot.push_back({x, ps[i].fieldZ0});
            c_.autopilot.push_back({x, ps[i].fieldZ1()});
            if (i + 1 < ps.size()) {
                c_.autopilot.push_back({ps[i + 1].columnAt(kRunnerColumn), ps[i].z1 - 0.3});
            }
        }
        c_.autopilot.push_back({c_.autopilot.back().x, c_.finishLine + 10.0});
        // The planks each gap takes at the level's speed level, met at the pace of the way.
        Pace pace = Pace::runner(c_.params.speedLevel);
        walkCourse(c_, c_.runnerStart, c_.autopilot, pace, [this](std::size_t gap, int planks) {
            c_.gaps[gap].bricks = planks;
            return planks;
        });
    }

    void fillFields() {
        const LevelParams& p = c_.params;
        for (std::size_t i = 0; i < c_.platforms.size(); ++i) {
            Platform& plat = c_.platforms[i];
            bool last = i == c_.gaps.size();
            for (int col : plat.columns) {
                int keep = static_cast<int>(std::lround(plat.rows * p.spotDensity));
                if (col == kRunnerColumn) {
                    keep = static_cast<int>(
                        std::lround(c_.gaps[std::min(i, c_.gaps.size() - 1)].bricks * p.laneShare));
                }
                if (last) keep = plat.rows;
                for (int r : someRows(plat.rows, std::max(keep, 1), random_))
                    plat.spots.push_back({plat.columnAt(col), plat.rowZ(r)});
            }
            if (p.startLine && i == 0) {
                int keep = std::min(plat.rows, c_.gaps[0].bricks + kStartLineSpare);
                for (int r = 0; r < keep; ++r) plat.spots.push_back({plat.cx, plat.rowZ(r)});
            }
            sortSpots(plat);
        }
    }

    void addBlocks() {
        double bz = c_.platforms.back().z1 + kFirstBlockGap;
        for (int k = 0; k < kBlocks; ++k) {
            c_.blocks.push_back({bz, bz + kBlockDepth, kFirstBlockTop - kBlockDrop * k});
            bz += kBlockDepth + kBlockGap;
        }
    }

    Random random_;
    Course c_;
    std::vector<double> widths_;
};

}  // namespace

double columnX(int column) {
    return kColumnX[column];
}

std::size_t Course::platformAt(double z) const {
    std::size_t i = 0;
    while (i < gaps.size() && z >= gaps[i].z1) ++i;
    return i;
}

void sortSpots(Platform& plat) {
    std::sort(plat.spots.begin(), plat.spots.end(),
              [](const Spot& a, const Spot& b) { return a.z < b.z || (a.z == b.z && a.x < b.x); });
}

Course layoutCourse(const LevelParams& p) {
    return CourseBuilder(p).build();
}

bool passes(Point start, const std::vector<Point>& route, const Spot& spot) {
    Point prev = start;
    for (const Point& next : route) {
        if (segmentDistance({spot.x, spot.z}, prev, next) < kPickupReach) return true;
        prev = next;
    }
    return false;
}

std::vector<int> bricksAlong(const Course& course, Point start, const std::vector<Point>& route) {
    std::vector<int> counts;
    for (const Platform& plat : course.platforms) {
        counts.push_back(static_cast<int>(
            std::count_if(plat.spots.begin(), plat.spots.end(),
                          [&](const Spot& s) { return passes(start, route, s); })));
    }
    return counts;
}

double pathLength(Point start, const std::vector<Point>& route) {
    double total = 0;
    Point prev = start;
    for (const Point& next : route) {
        total += std::hypot(next.x - prev.x, next.z - prev.z);
        prev = next;
    }
    return total;
}

}  // namespace pw::content
