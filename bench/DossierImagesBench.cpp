#include "ApplicationBench.h"
#include "CircuitDense.h"
#include "MesureRapport.h"
#include "core/common/BoiteMuette.h"
#include "core/documents/PlaceDocument.h"
#include "core/dossier/BarreTacheDossier.h"
#include "core/dossier/GenerateurDossier.h"
#include "core/dossier/HoteDossier.h"
#include "core/dossier/ImagesDossier.h"
#include "core/dossier/NomsDossier.h"
#include "core/dossier/SectionsImagesPage.h"
#include "core/dossier/TravailDossier.h"
#include "core/language/Langue.h"
#include "core/output/GIF.h"
#include "core/render/CadreRendu.h"
#include "ui/dossier/EtapeImageDossier.h"
#include "ui/render/EnregistrerBMP.h"
#include "ui/render/ImageGIFQt.h"
#include "ui/render/ImageQt.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>

// The artwork and placement sections of the dossier for the dense board
// (20000 x 15000 mil) at the reset settings: three previews at "Zoom X1"
// (2400 x 1800), two large artworks at "Zoom X4" (9600 x 7200) and one large
// placement picture at "Zoom X2" (4800 x 3600), written into a temporary
// folder as GIF (argument 0) or BMP (1). For each picture, as ratios to one
// plain fill of a picture of its size: "<name>_allocation" making the white
// picture, "<name>_rendu" its drawing, "<name>_sauvegarde" its save,
// "<name>_etape" the whole image step as the sections run it (allocation,
// drawing, save, release).
namespace {

namespace fs = std::filesystem;

using Horloge = std::chrono::steady_clock;

double Secondes(Horloge::time_point debut)
{
    return std::chrono::duration<double>(Horloge::now() - debut).count();
}

class HoteMuet : public HoteDossier {
public:
    void AfficherTache(const std::string&) override {}
    void ProgressionGenerale(int, int) override {}
    void ProgressionTache(int, int) override {}
    void Ceder() override {}
};

class BarreMuette : public BarreTacheDossier {
public:
    void cGif_Progress(int16_t) override {}
    void cGif_Finish() override {}
};

// The sections' own image step, timed; each picture is also drawn and saved
// once more on its own to split the two.
class ProducteurChronometre : public ProducteurImages {
public:
    ProducteurChronometre(CircuitRendu& rendu, EtapeImageDossier& etape) : rendu_(rendu), etape_(etape) {}

    void ProduireImage(const ImageDossier& image, const fs::path& chemin) override
    {
        const auto debut = Horloge::now();
        etape_.ProduireImage(image, chemin);
        Etapes[image.Nom] += Secondes(debut);
        if (Detailler)
            Detail(image, chemin);
    }

    void Detail(const ImageDossier& image, const fs::path& chemin)
    {
        const RepereImage::Etendue etendue = EtendueImageCircuit(rendu_.Circuit, image.Echelle);
        auto debut = Horloge::now();
        ImageQt picture(etendue.Largeur, etendue.Hauteur);
        Allocations[image.Nom] = Secondes(debut);
        Planchers[image.Nom] = bench::TempsRemplissage(picture);
        debut = Horloge::now();
        DessinerImageDossier(picture, {}, rendu_, image);
        Rendus[image.Nom] = Secondes(debut);
        const fs::path copie = chemin.string() + ".mesure";
        debut = Horloge::now();
        if (image.Bmp)
            EnregistrerBMP(picture.Image(), copie);
        else
            GIF().SaveGIF(ImageGIFDe(picture.Image()), copie);
        Sauvegardes[image.Nom] = Secondes(debut);
        fs::remove(copie);
    }

    bool Detailler = true;
    std::map<std::string, double> Etapes, Planchers, Allocations, Rendus, Sauvegardes;

private:
    CircuitRendu& rendu_;
    EtapeImageDossier& etape_;
};

void BM_ImagesDossier(benchmark::State& state)
{
    ApplicationBench();
    bench::CircuitDense circuit;
    CircuitRendu rendu{circuit.Circuit, circuit.Vue, circuit.Couleurs, circuit.Reglages, circuit.Infos};
    std::random_device alea;
    const fs::path dossier = fs::temp_directory_path() / ("tobrik-bench-" + std::to_string(alea()));
    fs::create_directories(dossier);
    const PlaceDocument place = PlaceDocumentDe(circuit);
    ReglagesDossier reglages;
    reglages.Html.Txt6_Racine = "dense";
    reglages.Chk_Bmp = static_cast<int16_t>(state.range(0));
    const Langue langue;
    BoiteMuette boite;
    HoteMuet hote;
    BarreMuette barre;
    EtapeImageDossier etape(rendu, barre, {});
    ProducteurChronometre producteur(rendu, etape);
    const ContexteDossier contexte{place, false, dossier, langue, boite, hote, producteur};
    AvancementDossier avancement(hote, langue, 1 + NombreEtapesImages(reglages.Html));
    const TravailDossier travail{reglages, contexte, NommerFichiersDossier(reglages.Html), dossier, {}, {},
                                 avancement};
    int iterations = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SectionTyponPage(travail, producteur));
        benchmark::DoNotOptimize(SectionImplantationPage(travail, producteur));
        producteur.Detailler = false;
        ++iterations;
    }
    for (const auto& [nom, plancher] : producteur.Planchers) {
        const std::string cle = fs::path(nom).stem().string();
        state.counters[cle + "_allocation"] = producteur.Allocations[nom] / plancher;
        state.counters[cle + "_rendu"] = producteur.Rendus[nom] / plancher;
        state.counters[cle + "_sauvegarde"] = producteur.Sauvegardes[nom] / plancher;
        state.counters[cle + "_etape"] = producteur.Etapes[nom] / iterations / plancher;
        state.counters[cle + "_remplissage_ms"] = plancher * 1e3;
    }
    fs::remove_all(dossier);
}
BENCHMARK(BM_ImagesDossier)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kSecond);

} // namespace
