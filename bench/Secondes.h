#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// The seconds one run of the action takes.
template <class Action>
double Secondes(Action action)
{
    const auto debut = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// The mean seconds of one run of `mesuree` and of `plancher`, run one after
// the other at each of the benchmark's iterations, so that both meet the
// machine in the same state.
struct SecondesEnAlternance {
    double Mesuree = 0;
    double Plancher = 0;
};

template <class Mesuree, class Plancher>
SecondesEnAlternance Alterner(benchmark::State& state, Mesuree mesuree, Plancher plancher)
{
    SecondesEnAlternance total;
    for (auto _ : state) {
        total.Mesuree += Secondes(mesuree);
        total.Plancher += Secondes(plancher);
    }
    const double fois = static_cast<double>(state.iterations());
    return {total.Mesuree / fois, total.Plancher / fois};
}

} // namespace bench
