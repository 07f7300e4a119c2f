#include "tools/content/CourseWalk.h"

#include <algorithm>
#include <cmath>

namespace pw::content {
namespace {

constexpr double kProbeAhead = 0.9;   // a racer's probe ahead of its centre
constexpr double kFallSeconds = 1.6;  // an AI racer's fall, until the water puts it back

// The route as distances along it: where each point is, and where it first reaches a z (its
// points go forward along z, or sideways).
class RouteLine {
  public:
    RouteLine(Point start, const std::vector<Point>& route) {
        points_.push_back(start);
        at_.push_back(0.0);
        for (const Point& p : route) {
            at_.push_back(at_.back() + std::hypot(p.x - points_.back().x, p.z - points_.back().z));
            points_.push_back(p);
        }
    }

    double length() const { return at_.back(); }

    // The distance along the route at which it first reaches z; the route's length if never.
    double reaching(double z) const {
        if (z <= points_.front().z) return 0.0;
        for (std::size_t i = 1; i < points_.size(); ++i) {
            const Point& a = points_[i - 1];
            const Point& b = points_[i];
            if (b.z >= z && b.z > a.z)
                return at_[i - 1] + (at_[i] - at_[i - 1]) * (z - a.z) / (b.z - a.z);
        }
        return length();
    }

    // The first point of the route beyond a distance along it.
    double nextPointAfter(double s) const {
        for (double a : at_) {
            if (a > s) return a;
        }
        return length();
    }

  private:
    std::vector<Point> points_;
    std::vector<double> at_;
};

}  // namespace

void walkCourse(const Course& course, Point start, const std::vector<Point>& route, Pace& pace,
                const Crossing& crossing) {
    RouteLine line(start, route);
    double s = 0.0;
    for (std::size_t gap = course.platformAt(start.z); gap < course.gaps.size(); ++gap) {
        const Gap& g = course.gaps[gap];
        double in = line.reaching(g.z0 - kProbeAhead), out = line.reaching(g.z1 - kProbeAhead);
        if (in >= line.length()) break;
        in = std::max(in, s);
        pace.runOnGround(in - s);
        Pace before = pace;
        int planks = pace.crossGap(out - in);
        int laid = crossing(gap, planks);
        s = out;
        if (laid < planks) {
            // It falls where its planks end; the water puts it at its route's next point.
            double fell = in + (out - in) * laid / std::max(planks, 1);
            pace = before;
            pace.crossGap(fell - in);
            pace.fallAcross(kFallSeconds);
            s = std::max(out, line.nextPointAfter(fell));
        }
    }
    pace.runOnGround(line.length() - s);
}

double raceSeconds(const Course& course, Point start, const std::vector<Point>& route, bool aiRacer,
                   int speedLevel) {
    return raceSeconds(course, start, route, aiRacer, speedLevel,
                       bricksAlong(course, start, route));
}

double raceSeconds(const Course& course, Point start, const std::vector<Point>& route, bool aiRacer,
                   int speedLevel, const std::vector<int>& bricks) {
    Pace pace = aiRacer ? Pace::aiRacer() : Pace::runner(speedLevel);
    int carried = 0;
    std::size_t collected = course.platformAt(start.z);
    walkCourse(course, start, route, pace, [&](std::size_t gap, int planks) {
        for (; collected <= gap && collected < bricks.size(); ++collected)
            carried += bricks[collected];
        int laid = aiRacer ? std::min(carried, planks) : planks;
        carried = std::max(0, carried - planks);
        return laid;
    });
    return pace.seconds();
}

}  // namespace pw::content
