#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FingerHold.h"

// The long press with three fingers that opens the advert inspector in the window and the page.

namespace pw::test {
namespace {

// One touch: at `t` seconds, finger `id` goes down (+), moves (~) or lifts (-), at (x, 0).
struct Touch {
    double t;
    char what;
    long id;
    float x;
};

// The times at which the gesture fired, polled every 0.1 s up to `until`.
std::vector<double> firings(const std::vector<Touch>& touches, double until) {
    FingerHold hold;
    std::vector<double> fired;
    std::size_t next = 0;
    for (int tick = 0; tick <= static_cast<int>(until * 10.0 + 0.5); ++tick) {
        const double now = tick / 10.0;
        for (; next < touches.size() && touches[next].t <= now + 1e-9; ++next) {
            const Touch& e = touches[next];
            if (e.what == '+') hold.down(e.id, {e.x, 0.0f}, e.t);
            if (e.what == '~') hold.move(e.id, {e.x, 0.0f});
            if (e.what == '-') hold.up(e.id);
        }
        if (hold.fired(now)) fired.push_back(now);
    }
    return fired;
}

const std::vector<Touch> kThree = {{0.0, '+', 1, 100}, {0.0, '+', 2, 150}, {0.0, '+', 3, 200}};

std::vector<Touch> three(std::vector<Touch> more) {
    std::vector<Touch> all = kThree;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

TEST(FingerHold, FiresOnceAPressOfThreeFingersHeldStill) {
    struct Case {
        const char* name;
        std::vector<Touch> touches;
        std::vector<double> fired;
    };
    const Case cases[] = {
        {"held 0.6 s, fires once however long", kThree, {0.6}},
        {"two fingers are no gesture", {{0.0, '+', 1, 100}, {0.0, '+', 2, 150}}, {}},
        {"four fingers are another",
         three({{0.2, '+', 4, 250}, {0.4, '-', 4, 250}}),
         {}},  // the three left after the fourth do not start again by themselves
        {"lifted early", three({{0.5, '-', 2, 150}}), {}},
        {"a little wobble", three({{0.3, '~', 1, 130}, {0.4, '~', 2, 180}}), {0.6}},
        {"a swipe", three({{0.3, '~', 1, 190}, {0.3, '~', 2, 240}, {0.3, '~', 3, 290}}), {}},
        {"kept down after firing, a finger re-placed does not fire again",
         three({{1.0, '-', 3, 200}, {1.1, '+', 3, 200}}),
         {0.6}},
        {"all lifted, a second press fires again",
         three({{1.0, '-', 1, 100},
                {1.0, '-', 2, 150},
                {1.0, '-', 3, 200},
                {2.0, '+', 1, 100},
                {2.0, '+', 2, 150},
                {2.0, '+', 3, 200}}),
         {0.6, 2.6}},
    };
    for (const Case& c : cases) {
        std::vector<double> got = firings(c.touches, 4.0);
        ASSERT_EQ(got.size(), c.fired.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.fired[i], 1e-9) << c.name;
    }
}

}  // namespace
}  // namespace pw::test
