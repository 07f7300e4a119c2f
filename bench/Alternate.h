#pragma once
// Two sides of a comparison stepped alternately in one benchmark loop: each iteration runs a
// batch of the first side, then a batch of the second, each timed on its own, so that both see
// the same machine and the ratio comes from one run. The counters give each side's time per
// call in microseconds and the ratio of the first to the second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace pw::bench {

struct Sides {
    std::string first;
    std::string second;
};

template <class First, class Second>
void alternate(benchmark::State& state, const Sides& sides, int batch, First&& first,
               Second&& second) {
    using Clock = std::chrono::steady_clock;
    Clock::duration a{}, b{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < batch; ++i) first();
        const auto t1 = Clock::now();
        for (int i = 0; i < batch; ++i) second();
        const auto t2 = Clock::now();
        a += t1 - t0;
        b += t2 - t1;
    }
    const double calls = static_cast<double>(state.iterations()) * batch;
    const double usA = std::chrono::duration<double, std::micro>(a).count() / calls;
    const double usB = std::chrono::duration<double, std::micro>(b).count() / calls;
    state.counters[sides.first + "_us"] = usA;
    state.counters[sides.second + "_us"] = usB;
    state.counters[sides.first + "/" + sides.second] = usA / usB;
}

}  // namespace pw::bench
