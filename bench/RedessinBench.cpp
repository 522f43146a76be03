#include "ApplicationBench.h"
#include "CircuitDense.h"
#include "MesureRapport.h"
#include "core/render/DessinEcran.h"
#include "core/render/RedessinerCircuit.h"
#include "ui/render/ImageQt.h"

#include <benchmark/benchmark.h>

// Redrawing a dense board on the editor view, and the ghost cycle of a
// floating group, each reported next to the floor measured in the same run:
// filling the same 1600 x 1000 picture once (counter "rapport").
namespace {

// A 1600 x 1000 picture scrolled to (barreX, barreY) at zoom `zoom`.
FenetreEditeur Fenetre(bench::CircuitDense& circuit, int zoom, int16_t barreX, int16_t barreY)
{
    circuit.Vue.EchelleEcran = circuit.Vue.EchelleBase * static_cast<float>(zoom);
    circuit.Vue.LargeurImage = 1601;
    circuit.Vue.HauteurImage = 1001;
    return FenetreDe(circuit, circuit.Infos, barreX, barreY);
}

void BM_RedessinerCircuit(benchmark::State& state, int zoom, int16_t barreX, int16_t barreY)
{
    ApplicationBench();
    bench::CircuitDense circuit;
    ImageQt image(1600, 1000);
    const FenetreEditeur fenetre = Fenetre(circuit, zoom, barreX, barreY);
    bench::Mesurer(state, image, [&] { RedessinerCircuit(fenetre, image); });
}
BENCHMARK_CAPTURE(BM_RedessinerCircuit, zoom1, 1, 0, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RedessinerCircuit, zoom5, 5, 8000, 6000)->Unit(benchmark::kMillisecond);

// Erasing and redrawing the floating group, as every mouse move does.
void BM_CycleFantome(benchmark::State& state)
{
    ApplicationBench();
    bench::CircuitDense circuit;
    ImageQt image(1600, 1000);
    const FenetreEditeur fenetre = Fenetre(circuit, 1, 0, 0);
    RedessinerCircuit(fenetre, image);
    DessinerGroupeFlottant(fenetre, image, SurfaceDessin::ModeNonXor, "2");
    bench::Mesurer(state, image, [&] {
        DessinerGroupeFlottant(fenetre, image, SurfaceDessin::ModeNonXor, "2");
        DessinerGroupeFlottant(fenetre, image, SurfaceDessin::ModeNonXor, "2");
    });
}
BENCHMARK(BM_CycleFantome)->Unit(benchmark::kMillisecond);

} // namespace
