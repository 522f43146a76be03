#pragma once

#include "ui/render/ImageQt.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <chrono>

// Times reported as a ratio to a floor measured in the same run, one plain
// fill of a picture of the same size (counter "rapport"), since absolute
// times vary between machines.
namespace bench {

// Mean seconds of one of `fois` runs of the action.
template <class Action>
double TempsUnitaire(Action action, int fois = 50)
{
    const int Fois = fois;
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < Fois; ++i)
        action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() / Fois;
}

// Seconds for one plain fill of a picture of the same size, the floor of every
// ratio: measured on a picture of its own, so that no change to the drawing
// code moves it. The picture is filled once before the timing: a fresh block
// may come from the system untouched, and paying its first touch inside the
// floor made the floor swing fivefold with the allocator's history.
inline double TempsRemplissage(const ImageQt& image)
{
    QImage plancher(image.Image().size(), image.Image().format());
    plancher.fill(0xFFFFFFFFu);
    return TempsUnitaire([&] {
        plancher.fill(0xFFFFFFFFu);
        benchmark::DoNotOptimize(plancher.constBits());
    });
}

// Seconds for one clearing of the picture by its own Cls, a figure of its own.
inline double TempsCls(ImageQt& image)
{
    return TempsUnitaire([&] {
        image.Cls();
        benchmark::DoNotOptimize(image.Image().constBits());
    });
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
    state.counters["cls_us"] = TempsCls(image) * 1e6;
}

} // namespace bench
