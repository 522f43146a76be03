#include "ApplicationBench.h"
#include "CircuitDense.h"
#include "MesureRapport.h"
#include "core/render/CadreRendu.h"
#include "core/render/RenduImplantation.h"
#include "ui/render/ImageQt.h"

#include <benchmark/benchmark.h>

// The placement drawing of the dense board at 600 dots per inch (12000 x 9000)
// and at zoom X2 (4800 x 3600), mirrored or not, printed through bands of a
// 1920 x 1080 screen onto a page of that size: reported next to filling that
// picture once (counter "rapport") and next to the one piece drawn in the same
// run (counter "bandes_sur_piece").
namespace {

constexpr TailleEcran Ecran{1920, 1080};

void BM_ImplantationBandes(benchmark::State& state)
{
    ApplicationBench();
    bench::CircuitDense dense;
    CircuitRendu rendu{dense.Circuit, dense.Vue, dense.Couleurs, dense.Reglages, dense.Infos};
    OptionsImplantation options;
    options.Echelle = state.range(1) == 0 ? 0.6f : 0.24f;
    options.PFlipY = state.range(0) != 0;
    options.GrilleVisible = true;
    const auto etendue = EtendueImageCircuit(dense.Circuit, options.Echelle);
    ImageQt page(etendue.Largeur, etendue.Hauteur);
    ImageQt brouillon(1, 1);
    ImpressionBandes sortie(page, brouillon, Ecran, {});
    bench::Mesurer(state, page, [&] { ImprimerImplantation(0, 0, sortie, rendu, options); });
    ImageQt piece(etendue.Largeur, etendue.Hauteur);
    const double unePiece =
        bench::TempsUnitaire([&] { DessinerImageCircuit(piece, {}, rendu, options); }, 3);
    state.counters["bandes_sur_piece"] = state.counters["rapport"] * state.counters["remplissage_us"] * 1e-6 / unePiece;
}
BENCHMARK(BM_ImplantationBandes)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace
