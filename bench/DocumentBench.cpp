/*
 * Builds one large document once, writes it to bytes, and keeps both for every benchmark in the
 * file. Writing and reading time a whole pass through Mesurer, which divides it by a
 * comma-counting scan of the same bytes, also run on its own as a benchmark. The floor is measured
 * after the timed loop so it does not disturb it.
 */
#include "core/common/BoiteMuette.h"
#include "core/documents/EcrivainDocument.h"
#include "core/documents/LecteurDocument.h"
#include "core/language/Langue.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

// Reading and writing a large document, each against the floor of merely
// scanning the same bytes.

namespace {

struct GrandDocument {
    Liste<TypeCompo> types;
    DocumentCircuit document;
    std::string octets;
};

// Spreads items over 400..29399 by stepping i by a prime-free-looking pas modulo 29000; for i = 2,
// pas = 37, the result is 474. Values stay inside the 30000-mil board and within int16_t.
int16_t Coordonnee(int i, int pas) { return static_cast<int16_t>(400 + (i * pas) % 29000); }

GrandDocument Generer()
{
    GrandDocument grand;
    const char* const noms[][2] = {{"Résistance", "R1/4W"}, {"Condensateur", "C5mm"}, {"Circuits", "DIL8"},
                                   {"Circuits", "DIL14"},   {"Transistor", "TO92"},  {"Divers", "_Strap"}};
    for (const auto& nom : noms) {
        auto type = std::make_shared<TypeCompo>();
        type->Categ = nom[0];
        type->ID = nom[1];
        grand.types.push_back(type);
    }
    DocumentCircuit& document = grand.document;
    document.TailleX = document.TailleY = 30000;
    document.InfosCircuit.Auteur = "Auteur";
    // A field holding a CR LF pair, so the writer and reader handle a line break inside a value.
    document.InfosCircuit.C_Nom = "Commentaire\r\nsur deux lignes";
    for (int i = 0; i < 2400; ++i) {
        auto composant = std::make_shared<Composant>();
        composant->typec = grand.types[i % grand.types.size()];
        composant->X = Coordonnee(i, 37);
        composant->Y = Coordonnee(i, 53);
        composant->X2 = Coordonnee(i, 41);
        composant->angle = static_cast<int16_t>(i % 4 * 90);
        composant->Face = static_cast<int16_t>(1 + i % 4);
        composant->Ref = "R";
        composant->Ref += std::to_string(i + 1);
        composant->Valeur = "4k7";
        document.Liste_Composant.push_back(composant);
    }
    for (int i = 0; i < 10000; ++i) {
        auto piste = std::make_shared<Piste>();
        piste->Largeur = static_cast<int16_t>(20 + i % 60);
        piste->Face = static_cast<int16_t>(1 + i % 2);
        // Between 2 and 5 nodes per track (2 + i % 4); the node index shifts the coordinate so
        // consecutive nodes differ.
        for (int n = 0; n < 2 + i % 4; ++n)
            piste->AddNoeud(Coordonnee(i + n, 61), Coordonnee(i + n, 67));
        document.Liste_Piste.push_back(piste);
    }
    for (int i = 0; i < 200; ++i) {
        auto texte = std::make_shared<TexteCuivre>();
        texte->FSize = 8.5f + static_cast<float>(i % 5);
        texte->X = Coordonnee(i, 101);
        texte->Y = Coordonnee(i, 103);
        texte->Face = static_cast<int16_t>(1 + i % 3);
        // Each text value contains a comma, the same byte the floor counts as a separator.
        texte->Valeur = "Texte, ";
        texte->Valeur += std::to_string(i);
        document.Liste_TexteCuivre.push_back(texte);
    }
    EcrivainItems ecrivain;
    EcrireDocument(ecrivain, document, false);
    grand.octets = ecrivain.Octets();
    return grand;
}

const GrandDocument& Document()
{
    // A function-local static: generated on first use, then shared by all three benchmarks, so
    // generation time is never counted.
    static const GrandDocument grand = Generer();
    return grand;
}

// The floor: one pass over the bytes, counting the item separators.
double TempsParcours(const std::string& octets)
{
    const auto debut = std::chrono::steady_clock::now();
    constexpr int tours = 50;
    for (int i = 0; i < tours; ++i) {
        // Averaged over 50 scans to steady a pass that is far shorter than the measured work.
        const auto virgules = std::count(octets.begin(), octets.end(), ',');
        benchmark::DoNotOptimize(virgules);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() / tours;
}

// Runs the measured loop and reports the time of one pass against the floor.
template <class Travail>
void Mesurer(benchmark::State& state, const std::string& octets, Travail travail)
{
    // The clock spans the whole benchmark loop, so its small per-iteration overhead is included in
    // parPassage.
    const auto debut = std::chrono::steady_clock::now();
    for (auto _ : state)
        travail();
    const double parPassage =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count() / state.iterations();
    const double plancher = TempsParcours(octets);
    // Reports throughput as document bytes per second; ratio_plancher is the figure comparable
    // between machines.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * octets.size()));
    state.counters["octets"] = static_cast<double>(octets.size());
    state.counters["plancher_us"] = plancher * 1e6;
    state.counters["ratio_plancher"] = parPassage / plancher;
}

} // namespace

static void BM_DocumentParcoursPlancher(benchmark::State& state)
{
    const std::string& octets = Document().octets;
    for (auto _ : state) {
        const auto virgules = std::count(octets.begin(), octets.end(), ',');
        benchmark::DoNotOptimize(virgules);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * octets.size()));
}
BENCHMARK(BM_DocumentParcoursPlancher)->Unit(benchmark::kMicrosecond);

static void BM_DocumentEcriture(benchmark::State& state)
{
    const GrandDocument& grand = Document();
    Mesurer(state, grand.octets, [&] {
        // A new writer each pass, so bytes from earlier passes never accumulate.
        EcrivainItems ecrivain;
        EcrireDocument(ecrivain, grand.document, false);
        benchmark::DoNotOptimize(ecrivain.Octets().data());
    });
}
BENCHMARK(BM_DocumentEcriture)->Unit(benchmark::kMicrosecond);

static void BM_DocumentLecture(benchmark::State& state)
{
    const GrandDocument& grand = Document();
    const Langue langue;
    BoiteMuette boite;
    Mesurer(state, grand.octets, [&] {
        const LectureDocument lecture = LireDocument(grand.octets, grand.types, langue, boite);
        // Reading against the generated types; anything other than IssueLecture::Lu marks the
        // benchmark as failed.
        if (lecture.Issue != IssueLecture::Lu)
            state.SkipWithError("document not read");
        benchmark::DoNotOptimize(lecture.Document.Liste_Piste.data());
    });
}
BENCHMARK(BM_DocumentLecture)->Unit(benchmark::kMicrosecond);
