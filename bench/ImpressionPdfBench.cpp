#include "ApplicationBench.h"
#include "CircuitDense.h"
#include "Secondes.h"
#include "core/render/CadreRendu.h"
#include "core/render/ErreurRendu.h"
#include "core/render/RenduImplantation.h"
#include "core/render/RenduTypon.h"
#include "ui/common/FichierPdfQt.h"
#include "ui/common/TravailImpressionQt.h"
#include "ui/render/ImageQt.h"
#include "ui/render/PageQt.h"

#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>

// The dense board (20000 x 15000 mil) printed to a 1200-dpi PDF printer as the
// print dialogs print it: both artwork faces side by side at "100 %" and
// "400 %", and the placement at "100 %", each in one job through bands of a
// 1920 x 1080 screen. Counters: "rapport", the print's time over rendering
// the same faces in one piece in the same run (none at "400 %", whose faces,
// 96000 x 72000 pixels, exceed any picture), and "pdf_Mo", the file's size.
namespace {

constexpr double PixelsParMil = 1.2;  // 1200 dots per inch
constexpr TailleEcran Ecran{1920, 1080};

using Dessin = std::function<void(ImpressionBandes&, CircuitRendu&, int32_t largeur)>;

struct Impression {
    bench::CircuitDense Circuit;
    CircuitRendu Rendu{Circuit.Circuit, Circuit.Vue, Circuit.Couleurs, Circuit.Reglages, Circuit.Infos};
};

// The printed drawing's size in printer pixels, as the print renderers take
// it: pages hold 32-bit coordinates, far beyond a picture's.
struct EtenduePage {
    int32_t Largeur;
    int32_t Hauteur;
};

EtenduePage EtendueImprimee(const EtatCircuit& circuit, double echelle)
{
    return {PixelArrondi<int32_t>(circuit.TailleX * echelle), PixelArrondi<int32_t>(circuit.TailleY * echelle)};
}

// One job: `faces` views side by side on a page just large enough.
double ImprimerPdf(Impression& impression, double echelle, int faces, const Dessin& dessiner, double& octets)
{
    QTemporaryDir dossier;
    const std::filesystem::path fichier = std::filesystem::path(dossier.path().toStdString()) / "dense.pdf";
    const EtenduePage etendue = EtendueImprimee(impression.Circuit.Circuit, echelle);
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setResolution(1200);
    imprimante.setFullPage(true);
    imprimante.setPageSize(QPageSize(QSizeF(faces * etendue.Largeur / 1200.0 + 1, etendue.Hauteur / 1200.0 + 1),
                                     QPageSize::Inch));
    auto pdf = std::make_unique<FichierPdfQt>(fichier, imprimante.pageLayout(), imprimante.resolution());
    const double temps = bench::Secondes([&] {
        TravailImpressionQt travail(std::move(pdf));
        PageQt page(travail.Peintre());
        ImageQt brouillon(0, 0);
        ImpressionBandes sortie(page, brouillon, Ecran, {});
        dessiner(sortie, impression.Rendu, etendue.Largeur);
        travail.Terminer();
    });
    octets = static_cast<double>(std::filesystem::file_size(fichier));
    return temps;
}

void Rapporter(benchmark::State& state, double impression, double octets, double unePiece)
{
    state.SetIterationTime(impression);
    state.counters["pdf_Mo"] = octets / 1e6;
    if (unePiece > 0)
        state.counters["rapport"] = impression / unePiece;
}

// A render refused as beyond its target's coordinates ends the benchmark
// with the refusal, as the dialogs show it.
template <class Action>
void SaufHorsLimites(benchmark::State& state, Action action)
{
    try {
        action();
    } catch (const ErreurRendu& erreur) {
        state.SkipWithError(erreur.what());
    }
}

void BM_ImpressionTyponsPdf(benchmark::State& state)
{
    ApplicationBench();
    const double facteur = static_cast<double>(state.range(0)) / 100;
    const double echelle = facteur * PixelsParMil;
    Impression impression;
    const auto options = [echelle](int16_t face) {
        OptionsTypon o;
        o.Cu = face;
        o.Inverse = face == 2;
        o.Echelle = echelle;
        return o;
    };
    for (auto _ : state) SaufHorsLimites(state, [&] {
        double unePiece = 0;
        const EtenduePage etendue = EtendueImprimee(impression.Circuit.Circuit, echelle);
        if (etendue.Largeur <= ImageDessin::TailleMaximale && etendue.Hauteur <= ImageDessin::TailleMaximale) {
            ImageQt image(etendue.Largeur, etendue.Hauteur);
            unePiece = bench::Secondes([&] {
                for (int16_t face : {1, 2}) {
                    image.Cls();
                    DessinerTyponImage(image, {}, impression.Rendu, options(face));
                }
            });
        }
        double octets = 0;
        const double temps = ImprimerPdf(impression, echelle, 2, [&](ImpressionBandes& s, CircuitRendu& r, int32_t l) {
            ImprimerTypon(0, 0, s, r, options(1));
            ImprimerTypon(l, 0, s, r, options(2));
        }, octets);
        Rapporter(state, temps, octets, unePiece);
    });
}
BENCHMARK(BM_ImpressionTyponsPdf)->Arg(100)->Arg(400)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_ImpressionImplantationPdf(benchmark::State& state)
{
    ApplicationBench();
    Impression impression;
    OptionsImplantation options;
    options.Echelle = static_cast<float>(PixelsParMil);
    options.ModeCouleurImpr = 1;
    for (auto _ : state) SaufHorsLimites(state, [&] {
        const auto etendue = EtendueImageCircuit(impression.Circuit.Circuit, PixelsParMil);
        ImageQt image(etendue.Largeur, etendue.Hauteur);
        const double unePiece = bench::Secondes([&] { DessinerImageCircuit(image, {}, impression.Rendu, options); });
        double octets = 0;
        const double temps = ImprimerPdf(impression, PixelsParMil, 1, [&](ImpressionBandes& s, CircuitRendu& r, int32_t) {
            ImprimerImplantation(0, 0, s, r, options);
        }, octets);
        Rapporter(state, temps, octets, unePiece);
    });
}
BENCHMARK(BM_ImpressionImplantationPdf)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
