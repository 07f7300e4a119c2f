#pragma once
// Two sides of a comparison stepped alternately in one benchmark loop: each iteration runs one
// call of the first side, then one of the second, each timed on its own, so that both see the
// same machine and neither runs in a loop of its own that warms it up. The cost of reading the
// clock is measured first and taken off both. The counters give each side's time per call in
// microseconds and the ratio of the first to the second. What runs between two iterations
// (moving both sides on, starting them over) is not timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>

namespace pw::bench {

struct Sides {
    std::string first;
    std::string second;
};

using Clock = std::chrono::steady_clock;

// What timing one call adds to it: the time between two readings of the clock.
inline Clock::duration clockCost() {
    constexpr int kSamples = 10000;
    Clock::duration total{};
    for (int i = 0; i < kSamples; ++i) {
        const auto t0 = Clock::now();
        total += Clock::now() - t0;
    }
    return total / kSamples;
}

// `between` runs before each pair, outside both timings: what moves the scene on from one
// measured call to the next.
template <class First, class Second, class Between>
void alternate(benchmark::State& state, const Sides& sides, First&& first, Second&& second,
               Between&& between) {
    const Clock::duration overhead = clockCost();
    Clock::duration a{}, b{};
    for (auto _ : state) {
        between();
        const auto t0 = Clock::now();
        first();
        const auto t1 = Clock::now();
        second();
        const auto t2 = Clock::now();
        a += t1 - t0 - overhead;
        b += t2 - t1 - overhead;
    }
    const auto calls = static_cast<double>(state.iterations());
    const double usA = std::chrono::duration<double, std::micro>(a).count() / calls;
    const double usB = std::chrono::duration<double, std::micro>(b).count() / calls;
    state.counters[sides.first + "_us"] = usA;
    state.counters[sides.second + "_us"] = usB;
    state.counters[sides.first + "/" + sides.second] = usA / usB;
}

template <class First, class Second>
void alternate(benchmark::State& state, const Sides& sides, First&& first, Second&& second) {
    alternate(state, sides, std::forward<First>(first), std::forward<Second>(second), [] {});
}

}  // namespace pw::bench
