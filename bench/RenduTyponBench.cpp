#include "ApplicationBench.h"
#include "CircuitDense.h"
#include "MesureRapport.h"
#include "core/render/CadreRendu.h"
#include "core/render/RenduTypon.h"
#include "ui/render/ImageQt.h"

#include <benchmark/benchmark.h>

// The copper artwork of the dense board (20000 x 15000 mil) at 600 dots per
// inch, a 12000 x 9000 picture: drawn in one piece as the image export does,
// and printed through bands of a 1920 x 1080 screen onto a page of that size,
// each band redrawing the whole board. Each is reported next to filling that
// picture once (counter "rapport"); argument: the engraving mode.
namespace {

constexpr double Echelle600dpi = 0.6;
constexpr TailleEcran Ecran{1920, 1080};

struct Artwork {
    bench::CircuitDense Circuit;
    CircuitRendu Rendu{Circuit.Circuit, Circuit.Vue, Circuit.Couleurs, Circuit.Reglages, Circuit.Infos};
    OptionsTypon Options;
    RepereImage::Etendue Etendue;

    explicit Artwork(int16_t mode) : Etendue(EtendueImageCircuit(Circuit.Circuit, Echelle600dpi))
    {
        Options.Echelle = Echelle600dpi;
        Options.ModeGravure = mode;
        Options.EpaisseurPM = 16;
    }
};

void BM_TyponImage(benchmark::State& state)
{
    ApplicationBench();
    Artwork artwork(static_cast<int16_t>(state.range(0)));
    ImageQt image(artwork.Etendue.Largeur, artwork.Etendue.Hauteur);
    bench::Mesurer(state, image, [&] {
        image.Cls();
        DessinerTyponImage(image, {}, artwork.Rendu, artwork.Options);
    });
}
BENCHMARK(BM_TyponImage)->Arg(OptionsTypon::GravureNormale)->Arg(OptionsTypon::GravurePlanMasse)
    ->Unit(benchmark::kMillisecond);

void BM_TyponBandes(benchmark::State& state)
{
    ApplicationBench();
    Artwork artwork(static_cast<int16_t>(state.range(0)));
    ImageQt page(artwork.Etendue.Largeur, artwork.Etendue.Hauteur);
    ImageQt brouillon(1, 1);
    ImpressionBandes sortie(page, brouillon, Ecran, {});
    bench::Mesurer(state, page, [&] { ImprimerTypon(0, 0, sortie, artwork.Rendu, artwork.Options); });
}
BENCHMARK(BM_TyponBandes)->Arg(OptionsTypon::GravureNormale)->Arg(OptionsTypon::GravurePlanMasse)
    ->Unit(benchmark::kMillisecond);

} // namespace
