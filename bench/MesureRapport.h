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

template <class Action>
void Mesurer(benchmark::State& state, ImageQt& image, Action action)
{
    const double plancher = TempsRemplissage(image);
    double total = 0;
    for (auto _ : state) {
        const auto debut = std::chrono::steady_clock::now();
        action();
        benchmark::DoNotOptimize(image.Image().constBits());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    }
    state.counters["rapport"] = total / static_cast<double>(state.iterations()) / plancher;
    state.counters["remplissage_us"] = plancher * 1e6;
}

} // namespace bench
