#include "ApplicationBench.h"
#include "FenetreDense.h"
#include "MesureRapport.h"
#include "core/render/RedessinerCircuit.h"
#include "ui/render/ImageQt.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

// The texts' part of the editor view's redraw: the dense board with only the
// text layer shown, so that its 2000 component texts are all that is drawn
// (each measured, tested against the window, the visible ones placed), as a
// ratio to one plain fill of the same 1600 x 1000 picture (counter "rapport").
namespace {

FenetreEditeur FenetreTextes(bench::CircuitDense& circuit, int16_t zoom, int16_t barreX, int16_t barreY)
{
    circuit.Reglages.Menu_LayersNum = {false, false, false, true};
    return bench::FenetreDense(circuit, zoom, barreX, barreY);
}

// With the fonts, extents and masks an earlier redraw at the same scale made.
void BM_RedessinerTextes(benchmark::State& state, int16_t zoom, int16_t barreX, int16_t barreY)
{
    ApplicationBench();
    bench::CircuitDense circuit;
    ImageQt image(1600, 1000);
    const FenetreEditeur fenetre = FenetreTextes(circuit, zoom, barreX, barreY);
    bench::Mesurer(state, image, [&] { RedessinerCircuit(fenetre, image); });
}
BENCHMARK_CAPTURE(BM_RedessinerTextes, zoom1, 0, 0, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RedessinerTextes, zoom5, 2, 8000, 6000)->Unit(benchmark::kMillisecond);

// The first redraw on a fresh picture, as after a zoom to a scale not drawn
// before: every font, extent and mask is made (the picture's own making is
// not timed).
void BM_PremierRedessinTextes(benchmark::State& state, int16_t zoom, int16_t barreX, int16_t barreY)
{
    ApplicationBench();
    bench::CircuitDense circuit;
    const FenetreEditeur fenetre = FenetreTextes(circuit, zoom, barreX, barreY);
    std::optional<ImageQt> image;
    image.emplace(1600, 1000);
    const double plancher = bench::TempsRemplissage(*image);
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        image.emplace(1600, 1000);
        state.ResumeTiming();
        const auto debut = std::chrono::steady_clock::now();
        RedessinerCircuit(fenetre, *image);
        benchmark::DoNotOptimize(image->Image().constBits());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    }
    state.counters["rapport"] = total / static_cast<double>(state.iterations()) / plancher;
    state.counters["remplissage_us"] = plancher * 1e6;
}
BENCHMARK_CAPTURE(BM_PremierRedessinTextes, zoom1, 0, 0, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PremierRedessinTextes, zoom5, 2, 8000, 6000)->Unit(benchmark::kMillisecond);

} // namespace
