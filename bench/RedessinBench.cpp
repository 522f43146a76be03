#include "ApplicationBench.h"
#include "FenetreDense.h"
#include "MesureRapport.h"
#include "core/editor/GroupeObjets.h"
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

// Erasing the floating group's ghost, moving the group and drawing its ghost
// again, as every mouse move does; the group goes back and forth by 25 mil.
// The moved ghost is its noted runs carried along, as the editor draws it,
// or (`afresh`) worked out again from the group's shapes.
void BM_CycleFantome(benchmark::State& state, bool afresh)
{
    ApplicationBench();
    bench::CircuitDense circuit;
    ImageQt image(1600, 1000);
    const FenetreEditeur fenetre = bench::FenetreDense(circuit, 0, 0, 0);
    GroupeObjets groupe = GroupeDeplace(circuit.Circuit);
    RedessinerCircuit(fenetre, image);
    DessinerGroupeFlottant(fenetre, image, SurfaceDessin::ModeNonXor, "2");
    int32_t pas = 25;
    bench::Mesurer(state, image, [&] {
        EffacerGroupeFlottant(fenetre, image, "2");
        DecalerGroupe(groupe, pas, pas);
        if (afresh)
            DessinerGroupeFlottant(fenetre, image, SurfaceDessin::ModeNonXor, "2");
        else
            DessinerGroupeDecale(fenetre, image, "2", pas, pas);
        pas = -pas;
    });
}
BENCHMARK_CAPTURE(BM_CycleFantome, carried, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CycleFantome, afresh, true)->Unit(benchmark::kMillisecond);

} // namespace
