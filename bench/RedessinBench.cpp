#include "ApplicationBench.h"
#include "FenetreDense.h"
#include "MesureRapport.h"
#include "core/render/DessinEcran.h"
#include "core/render/RedessinerCircuit.h"
#include "ui/render/ImageQt.h"

#include <benchmark/benchmark.h>

// Redrawing a dense board on the editor view, and the ghost cycle of a
// floating group, each reported next to the floor measured in the same run:
// filling the same 1600 x 1000 picture once (counter "rapport").
namespace {

void BM_RedessinerCircuit(benchmark::State& state, int16_t zoom, int16_t barreX, int16_t barreY)
{
    ApplicationBench();
    bench::CircuitDense circuit;
    ImageQt image(1600, 1000);
    const FenetreEditeur fenetre = bench::FenetreDense(circuit, zoom, barreX, barreY);
    bench::Mesurer(state, image, [&] { RedessinerCircuit(fenetre, image); });
}
BENCHMARK_CAPTURE(BM_RedessinerCircuit, zoom1, 0, 0, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RedessinerCircuit, zoom5, 2, 8000, 6000)->Unit(benchmark::kMillisecond);

// Erasing and redrawing the floating group, as every mouse move does.
void BM_CycleFantome(benchmark::State& state)
{
    ApplicationBench();
    bench::CircuitDense circuit;
    ImageQt image(1600, 1000);
    const FenetreEditeur fenetre = bench::FenetreDense(circuit, 0, 0, 0);
    RedessinerCircuit(fenetre, image);
    DessinerGroupeFlottant(fenetre, image, SurfaceDessin::ModeNonXor, "2");
    bench::Mesurer(state, image, [&] {
        DessinerGroupeFlottant(fenetre, image, SurfaceDessin::ModeNonXor, "2");
        DessinerGroupeFlottant(fenetre, image, SurfaceDessin::ModeNonXor, "2");
    });
}
BENCHMARK(BM_CycleFantome)->Unit(benchmark::kMillisecond);

} // namespace
