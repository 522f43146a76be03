#include "MemoireProcessus.h"
#include "Secondes.h"
#include "core/common/BoiteMuette.h"
#include "core/common/FichierDisque.h"
#include "core/documents/CommandesDocument.h"
#include "core/documents/EnteteFichier.h"
#include "core/language/Langue.h"
#include "core/model/EtatApplication.h"
#include "support/DossierTemporaire.h"

#include <benchmark/benchmark.h>

#include <filesystem>

// File > Open of a file of 1 GiB that is no document (zeros, taking no room
// on the disk), as a user may pick one by mistake. Counters: "rapport" the
// time of the refusal as a ratio of reading the file's first bytes, the
// least any refusal must read (near 1: a refusal that read the whole file
// would stand in the hundreds of thousands); "refus_us" that time;
// "memoire_mo" the memory the refusal takes above what the process held
// before it, at its peak.
namespace {

namespace fs = std::filesystem;

void BM_OuvrirFichierEtranger(benchmark::State& state)
{
    const DossierTemporaire dossier;
    const fs::path chemin = dossier.EcrireCreux("enorme.krb", "", uintmax_t{1} << 30);

    EtatApplication app;
    const PlaceDocument place = PlaceDocumentDe(app);
    const Langue langue;
    BoiteMuette boite;
    const auto ouvrir = [&] {
        const OuvertureDocument ouverture = Lecture_KRB(chemin, place, langue, boite);
        if (ouverture.Issue != IssueLecture::Refuse)
            state.SkipWithError("the file was not refused");
    };
    const auto debut = [&] { benchmark::DoNotOptimize(LireDebutFichier(chemin, LimiteEnteteFichier).Octets.data()); };
    state.counters["memoire_mo"] = bench::MemoireCrete(ouvrir) / 1e6;
    const bench::SecondesEnAlternance temps = bench::Alterner(state, ouvrir, debut);
    state.counters["rapport"] = temps.Mesuree / temps.Plancher;
    state.counters["refus_us"] = temps.Mesuree * 1e6;
}
BENCHMARK(BM_OuvrirFichierEtranger)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
