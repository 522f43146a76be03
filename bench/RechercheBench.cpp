#include "MemoireProcessus.h"
#include "Secondes.h"
#include "core/common/CritereTexte.h"
#include "core/common/EcrivainItems.h"
#include "core/common/FichierDisque.h"
#include "core/common/ParcoursRecherche.h"
#include "core/documents/EcrivainDocument.h"
#include "core/documents/ExamenFichier.h"
#include "support/DossierTemporaire.h"
#include "support/OctetsLus.h"
#include "ui/common/SystemeDossiersLinux.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

// The disk search over a tree of 20000 files in 2000 folders, 400 of them
// documents, against the floor of a plain recursive listing of the same tree.

namespace {

namespace fs = std::filesystem;

std::string Document(int i)
{
    DocumentCircuit document;
    document.InfosCircuit.Auteur = i % 3 == 0 ? "Dupont" : "Martin";
    document.InfosCircuit.Projet = "Projet " + std::to_string(i);
    document.InfosCircuit.C_Nom = std::string(300, 'c');
    for (int n = 0; n < 200; ++n) {
        auto piste = std::make_shared<Piste>();
        piste->AddNoeud(static_cast<int16_t>(n), 0);
        piste->AddNoeud(static_cast<int16_t>(n), 100);
        document.Liste_Piste.push_back(piste);
    }
    EcrivainItems ecrivain;
    EcrireDocument(ecrivain, document, false);
    return ecrivain.Octets();
}

// The generated tree, removed when the run ends.
struct Arbre {
    fs::path Chemin = fs::temp_directory_path() / ("tobrik-bench-recherche-" + std::to_string(::getpid()));
    Arbre();
    ~Arbre()
    {
        std::error_code ignoree;
        fs::remove_all(Chemin, ignoree);
    }
};

Arbre::Arbre()
{
    int fichier = 0;
    for (int haut = 0; haut < 20; ++haut)
        for (int bas = 0; bas < 100; ++bas) {
            // 20 folders at the top, each holding 99 others: 2000.
            const fs::path sous = bas == 0 ? Chemin / std::to_string(haut)
                                           : Chemin / std::to_string(haut) / std::to_string(bas);
            fs::create_directories(sous);
            for (int f = 0; f < 10; ++f, ++fichier) {
                if (fichier % 50 == 0)
                    std::ofstream(sous / ("circuit" + std::to_string(f) + ".krb"), std::ios::binary) << Document(fichier);
                else
                    std::ofstream(sous / ("notes" + std::to_string(f) + ".txt")) << "texte " << fichier;
            }
        }
}

const fs::path& CheminArbre()
{
    static const Arbre arbre;
    return arbre.Chemin;
}

size_t Lister(const fs::path& racine)
{
    size_t entrees = 0;
    for (auto it = fs::recursive_directory_iterator(racine); it != fs::recursive_directory_iterator(); ++it)
        ++entrees;
    return entrees;
}

double TempsListage(const fs::path& racine)
{
    constexpr int tours = 5;
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < tours; ++i)
        benchmark::DoNotOptimize(Lister(racine));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() / tours;
}

void Chercher(benchmark::State& state, const CritereTexte& auteur)
{
    const fs::path& racine = CheminArbre();
    size_t trouves = 0;
    const auto debut = std::chrono::steady_clock::now();
    for (auto _ : state) {
        trouves = 0;
        SystemeDossiersLinux systeme;
        ParcoursRecherche parcours("*.krb", systeme, [&](const fs::path& chemin) {
            ExamenDocument examen;
            const IssueExamen issue = ExaminerFichierParDebut(chemin, "KRB", LimiteDebutDocument, [&](std::string octets) {
                examen = ExaminerDebutDocument(std::move(octets));
                return examen.Issue;
            });
            if (issue == IssueExamen::Retenu && CritereSatisfait(auteur, examen.Infos.Auteur))
                ++trouves;
        });
        parcours.RechFile(racine);
    }
    const double parRecherche =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() / state.iterations();
    const double plancher = TempsListage(racine);
    state.counters["trouves"] = static_cast<double>(trouves);
    state.counters["listage_ms"] = plancher * 1e3;
    state.counters["ratio_listage"] = parRecherche / plancher;
}

} // namespace

static void BM_RechercheSansCritere(benchmark::State& state) { Chercher(state, {}); }
BENCHMARK(BM_RechercheSansCritere)->Unit(benchmark::kMillisecond);

static void BM_RechercheAuteur(benchmark::State& state) { Chercher(state, {true, "dupont", true}); }
BENCHMARK(BM_RechercheAuteur)->Unit(benchmark::kMillisecond);

// The type search, with an ID ticked, meeting a file of 1 GiB of zeros named
// as a library (taking no room on the disk). Counters: "rapport" the time it
// takes to set the file aside as a ratio of reading the file's first 4 KiB,
// the least any judgement of a header must read; "examen_us" that time;
// "memoire_mo" the memory one examination takes above what the process held
// before it, at its peak; "lus_ko" the bytes it reads.
static void BM_ChercherTypeDansFichierEtranger(benchmark::State& state)
{
    const DossierTemporaire dossier;
    const fs::path chemin = dossier.EcrireCreux("enorme.krt", "", uintmax_t{1} << 30);
    const CritereTexte id{true, "Strap", true};
    const CritereTexte categ{};
    const auto examiner = [&] {
        const IssueExamen issue =
            ExaminerFichierParDebut(chemin, "KRT", LimiteDebutBibliotheque(id, categ), [&](std::string octets) {
                return ExaminerDebutBibliotheque(std::move(octets), id, categ);
            });
        if (issue != IssueExamen::Ecarte)
            state.SkipWithError("the file was not set aside");
    };
    const auto debut = [&] { benchmark::DoNotOptimize(LireDebutFichier(chemin, LimiteEnteteFichier).Octets.data()); };
    state.counters["memoire_mo"] = bench::MemoireCrete(examiner) / 1e6;
    if (const std::optional<uint64_t> avant = OctetsLus()) {
        examiner();
        state.counters["lus_ko"] = static_cast<double>(*OctetsLus() - *avant) / 1024;
    }
    const bench::SecondesEnAlternance temps = bench::Alterner(state, examiner, debut);
    state.counters["rapport"] = temps.Mesuree / temps.Plancher;
    state.counters["examen_us"] = temps.Mesuree * 1e6;
}
BENCHMARK(BM_ChercherTypeDansFichierEtranger)->Iterations(200)->Unit(benchmark::kMicrosecond);
