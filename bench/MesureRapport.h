#pragma once

#include "ui/render/ImageQt.h"

#include <benchmark/benchmark.h>

#include <chrono>

// Times reported as a ratio to a floor measured in the same run, filling the
// same picture once (counter "rapport"), since absolute times vary between
// machines.
namespace bench {

// Seconds for one fill of the picture, the floor of every ratio.
inline double TempsRemplissage(ImageQt& image)
{
    constexpr int Fois = 50;
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < Fois; ++i) {
        image.Cls();
        benchmark::DoNotOptimize(image.Image().constBits());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() / Fois;
}

// Mean seconds of one run of the action, the picture it draws into kept.
template <class Action>
double TempsMoyen(benchmark::State& state, const ImageQt& image, Action action)
{
    double total = 0;
    for (auto _ : state) {
        const auto debut = std::chrono::steady_clock::now();
        action();
        benchmark::DoNotOptimize(image.Image().constBits());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    }
    return total / static_cast<double>(state.iterations());
}

template <class Action>
void Mesurer(benchmark::State& state, ImageQt& image, Action action)
{
    const double plancher = TempsRemplissage(image);
    state.counters["rapport"] = TempsMoyen(state, image, action) / plancher;
    state.counters["remplissage_us"] = plancher * 1e6;
}

} // namespace bench
