#include "tools/content/Course.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "tools/content/Pace.h"

namespace pw::content {
namespace {

constexpr double kFieldMargin = 2.0;   // run-in and run-out of a platform's brick field
constexpr double kMinPlatform = 14.0;  // shortest platform
constexpr double kBlockDepth = 2.6, kBlockGap = 0.6, kBlockDrop = 0.35, kFirstBlockTop = -0.9;
constexpr double kFirstBlockGap = 1.2;  // water between "End" and the first block
constexpr double kRunOut = 4.0;         // "End" beyond the finish line

constexpr double kColumnX[kColumns] = {-4.8, -3.2, -1.6, 0.8, 2.4, 4.0};

// Each AI racer: the line it crosses gaps on, the column it runs along and the one it weaves to.
// "Ai" and "Ai_2" weave side by side, 1.6 apart, sharing "Ai_2"'s home column on alternate rows;
// every bridge lies on a lane well away from the runner's start line.
struct AiLane {
    double lane;
    int home, weave;
};
constexpr AiLane kAiLanes[kRacers] = {{-4.0, 0, 1}, {3.2, 5, 4}, {-2.4, 1, 2}};

bool isAiHome(int column) {
    for (const AiLane& l : kAiLanes) {
        if (l.home == column) return true;
    }
    return false;
}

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

// A field of `rows` rows over all columns, thinned to the level's density; the runner's column
// keeps `runnerKeeps` spots, a few more than the next gap takes, and the AI racers' own columns
// at least `aiKeeps`.
std::vector<Spot> brickField(double z0, int rows, double density, int runnerKeeps, int aiKeeps,
                             Random& random) {
    std::vector<Spot> spots;
    for (int c = 0; c < kColumns; ++c) {
        std::vector<int> order(static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r) order[r] = r;
        for (int r = rows - 1; r > 0; --r) std::swap(order[r], order[random.range(0, r + 1)]);
        int keep = static_cast<int>(std::lround(rows * density));
        if (isAiHome(c)) keep = std::max(keep, aiKeeps);
        if (c == kRunnerColumn) keep = runnerKeeps;
        keep = std::clamp(keep, 1, rows);
        std::sort(order.begin(), order.begin() + keep);
        for (int k = 0; k < keep; ++k) {
            spots.push_back({columnX(c), z0 + kRowPitch * (order[k] + 0.5)});
        }
    }
    std::sort(spots.begin(), spots.end(),
              [](const Spot& a, const Spot& b) { return a.z < b.z || (a.z == b.z && a.x < b.x); });
    return spots;
}

// An AI racer's way over one platform's field: a serpentine between its two columns over the
// first `wander` share of the rows, then straight along its column.
void fieldRoute(std::vector<Point>& route, const AiLane& lane, double fieldZ0, int rows,
                double wander, double after) {
    int weaving = static_cast<int>(std::ceil(rows * wander));
    for (int r = 0; r < rows; ++r) {
        double z = fieldZ0 + kRowPitch * (r + 0.5);
        if (z <= after) continue;
        bool weave = r < weaving && r % 2 == 1;
        if (r < weaving || r == weaving || r == rows - 1) {
            route.push_back({columnX(weave ? lane.weave : lane.home), z});
        }
    }
}

double segmentDistance(Point p, Point a, Point b) {
    double dx = b.x - a.x, dz = b.z - a.z;
    double len2 = dx * dx + dz * dz;
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.z - (a.z + t * dz));
}

}  // namespace

double columnX(int column) {
    return kColumnX[column];
}

namespace {

// Lays the course out platform by platform from the start, keeping the runner's pace along the
// autopilot's route so that each gap's planks are counted at the speed the runner meets it.
class CourseBuilder {
  public:
    explicit CourseBuilder(const LevelParams& p) : random_(p.seed) {
        c_.params = p;
        widths_ = gapWidths(p, random_);
    }

    Course build() {
        for (int i = 0; i <= c_.params.gaps; ++i) addPlatform(i);
        addBlocks();
        c_.autopilot.push_back({columnX(kRunnerColumn), c_.end() + 10.0});
        return std::move(c_);
    }

  private:
    static constexpr int kEndRows = 5;
    static constexpr double kProbeAhead = 0.9;  // the runner's probe ahead of its centre

    // Field rows for gap i: sized for a crossing at cruising speed, the slowest and dearest.
    // The AI racers' lead keeps them on the start platform's field.
    int rowsBefore(int i) const {
        const LevelParams& p = c_.params;
        if (i == p.gaps) return kEndRows;
        int rows = static_cast<int>(std::ceil(Pace().crossGap(widths_[i]) * p.rowFactor));
        if (i == 0)
            rows = std::max(rows, static_cast<int>(std::ceil((p.aiHeadStart + 3.0) / kRowPitch)));
        return rows;
    }

    void addPlatform(int i) {
        const LevelParams& p = c_.params;
        bool last = i == p.gaps;
        int rows = rowsBefore(i);
        Platform plat;
        plat.name = i == 0 ? "Start" : last ? "End" : "Platform" + std::to_string(i);
        plat.z0 = z_;
        double fieldZ0 = (i == 0 ? 1.0 : z_) + kFieldMargin;
        double far = fieldZ0 + rows * kRowPitch + kFieldMargin + (last ? kRunOut : 0.0);
        plat.z1 = std::max(far, plat.z0 + kMinPlatform);
        z_ = plat.z1;
        // The runner's probe reaches the edge at the pace the ground before left it.
        int need = 0;
        if (!last) {
            pace_.runOnGround(z_ - probe_);
            need = pace_.crossGap(widths_[i]);
        }
        int runnerKeeps = last ? rows : need + p.spare;
        int aiKeeps = static_cast<int>(std::ceil(need * p.aiBricks));
        plat.spots = brickField(fieldZ0, rows, p.spotDensity, runnerKeeps, aiKeeps, random_);
        if (last) c_.finishLine = plat.z1 - kRunOut;
        addRoutes(plat, i, fieldZ0, rows);
        c_.platforms.push_back(std::move(plat));
        if (!last) {
            c_.gaps.push_back({z_, z_ + widths_[i], need});
            z_ += widths_[i];
            probe_ = z_;
        }
    }

    // Routes over a platform: the runner's column, and each AI racer's field way.
    void addRoutes(const Platform& plat, int i, double fieldZ0, int rows) {
        const LevelParams& p = c_.params;
        bool last = i == p.gaps;
        double runnerX = columnX(kRunnerColumn);
        c_.autopilot.push_back({runnerX, fieldZ0});
        c_.autopilot.push_back({runnerX, plat.z1 - 0.3});
        for (int a = 0; a < kRacers; ++a) {
            const AiLane& lane = kAiLanes[a];
            if (i == 0) {
                c_.aiStarts[a] = {lane.lane, p.aiHeadStart};
            } else {
                c_.aiRoutes[a].push_back({lane.lane, plat.z0 + 1.0});
            }
            double after = i == 0 ? p.aiHeadStart : plat.z0;
            fieldRoute(c_.aiRoutes[a], lane, fieldZ0, rows, p.aiWander, after);
            c_.aiRoutes[a].push_back({lane.lane, last ? c_.finishLine + 2.5 : plat.z1 - 0.4});
        }
    }

    void addBlocks() {
        double bz = z_ + kFirstBlockGap;
        for (int k = 0; k < kBlocks; ++k) {
            c_.blocks.push_back({bz, bz + kBlockDepth, kFirstBlockTop - kBlockDrop * k});
            bz += kBlockDepth + kBlockGap;
        }
    }

    Random random_;
    Course c_;
    std::vector<double> widths_;
    double z_ = -3.0;
    Pace pace_;
    double probe_ = kProbeAhead;
};

}  // namespace

Course layoutCourse(const LevelParams& p) {
    return CourseBuilder(p).build();
}

std::vector<int> bricksAlong(const Course& course, Point start, const std::vector<Point>& route) {
    std::vector<int> counts;
    for (const Platform& plat : course.platforms) {
        int n = 0;
        for (const Spot& s : plat.spots) {
            Point prev = start;
            for (const Point& next : route) {
                if (segmentDistance({s.x, s.z}, prev, next) < kPickupReach) {
                    ++n;
                    break;
                }
                prev = next;
            }
        }
        counts.push_back(n);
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
