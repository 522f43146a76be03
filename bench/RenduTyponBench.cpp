#include "ApplicationBench.h"
#include "CircuitDense.h"
#include "MesureRapport.h"
#include "core/render/CadreRendu.h"
#include "core/render/RenduTypon.h"
#include "ui/render/ImageQt.h"

#include <benchmark/benchmark.h>

// The copper artwork of the dense board (20000 x 15000 mil) at 600 dots per
// inch, a 12000 x 9000 picture, and at zoom X2, 4800 x 3600: drawn in one
// piece as the image export does, and printed through bands of a 1920 x 1080
// screen onto a page of that size. Each is reported next to filling that
// picture once (counter "rapport"), the bands also next to the one piece
// drawn in the same run (counter "bandes_sur_piece").
namespace {

constexpr double Echelle600dpi = 0.6;
constexpr double EchelleZoomX2 = 0.24;
constexpr TailleEcran Ecran{1920, 1080};

struct Artwork {
    bench::CircuitDense Circuit;
    CircuitRendu Rendu{Circuit.Circuit, Circuit.Vue, Circuit.Couleurs, Circuit.Reglages, Circuit.Infos};
    OptionsTypon Options;
    RepereImage::Etendue Etendue;

    Artwork(int16_t mode, double echelle) : Etendue(EtendueImageCircuit(Circuit.Circuit, echelle))
    {
        Options.Echelle = echelle;
        Options.ModeGravure = mode;
        Options.EpaisseurPM = 16;
    }
};

double Echelle(const benchmark::State& state) { return state.range(1) == 0 ? Echelle600dpi : EchelleZoomX2; }

void BM_TyponImage(benchmark::State& state)
{
    ApplicationBench();
    Artwork artwork(static_cast<int16_t>(state.range(0)), Echelle(state));
    ImageQt image(artwork.Etendue.Largeur, artwork.Etendue.Hauteur);
    bench::Mesurer(state, image, [&] {
        image.Cls();
        DessinerTyponImage(image, {}, artwork.Rendu, artwork.Options);
    });
}
BENCHMARK(BM_TyponImage)->ArgsProduct({{OptionsTypon::GravureNormale, OptionsTypon::GravurePlanMasse}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_TyponBandes(benchmark::State& state)
{
    ApplicationBench();
    Artwork artwork(static_cast<int16_t>(state.range(0)), Echelle(state));
    ImageQt page(artwork.Etendue.Largeur, artwork.Etendue.Hauteur);
    ImageQt brouillon(1, 1);
    ImpressionBandes sortie(page, brouillon, Ecran, {});
    bench::Mesurer(state, page, [&] { ImprimerTypon(0, 0, sortie, artwork.Rendu, artwork.Options); });
    ImageQt piece(artwork.Etendue.Largeur, artwork.Etendue.Hauteur);
    const double unePiece = bench::TempsUnitaire(
        [&] {
            piece.Cls();
            DessinerTyponImage(piece, {}, artwork.Rendu, artwork.Options);
        },
        3);
    state.counters["bandes_sur_piece"] = state.counters["rapport"] * state.counters["remplissage_us"] * 1e-6 / unePiece;
}
BENCHMARK(BM_TyponBandes)->ArgsProduct({{OptionsTypon::GravureNormale, OptionsTypon::GravurePlanMasse}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// A user's export: a fresh picture made, cleared and drawn at zoom X2, as the
// export window does for each file.
void BM_ExportTyponNeuf(benchmark::State& state)
{
    ApplicationBench();
    Artwork artwork(OptionsTypon::GravureNormale, EchelleZoomX2);
    ImageQt plancher(artwork.Etendue.Largeur, artwork.Etendue.Hauteur);
    const double remplissage = bench::TempsRemplissage(plancher);
    double total = 0;
    for (auto _ : state) {
        const auto debut = std::chrono::steady_clock::now();
        ImageQt image(artwork.Etendue.Largeur, artwork.Etendue.Hauteur);
        DessinerTyponImage(image, {}, artwork.Rendu, artwork.Options);
        benchmark::DoNotOptimize(image.Image().constBits());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    }
    state.counters["rapport"] = total / static_cast<double>(state.iterations()) / remplissage;
    state.counters["remplissage_us"] = remplissage * 1e6;
}
BENCHMARK(BM_ExportTyponNeuf)->Unit(benchmark::kMillisecond);

} // namespace
