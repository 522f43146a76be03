#include "MemoireProcessus.h"
#include "core/common/BoiteMuette.h"
#include "core/documents/CommandesDocument.h"
#include "core/language/Langue.h"
#include "core/model/EtatApplication.h"
#include "support/DossierTemporaire.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

// File > Open of a file of 1 GiB whose header is a document's, the rest zeros
// (taking no room on the disk): read whole, as a document must be, then
// refused as damaged. Counter "memoire_sur_taille": the memory the opening
// takes above what the process held before it, at its peak, as a ratio to
// the file's size, the least a whole read can take (near 1; any copy of the
// bytes, of the file or of its one huge item, makes it 2).
namespace {

void BM_OuvrirDocumentEnorme(benchmark::State& state)
{
    const uintmax_t taille = uintmax_t{1} << 30;
    const DossierTemporaire dossier;
    const std::filesystem::path chemin = dossier.EcrireCreux("enorme.krb", "\"TOBRIK\",\"KRB\",2\r\n", taille);

    EtatApplication app;
    const PlaceDocument place = PlaceDocumentDe(app);
    const Langue langue;
    BoiteMuette boite;
    double memoire = 0;
    for (auto _ : state)
        memoire = std::max(memoire, bench::MemoireCrete([&] {
            if (Lecture_KRB(chemin, place, langue, boite).Issue != IssueLecture::Endommage)
                state.SkipWithError("the file was not read whole and refused as damaged");
        }));
    state.counters["memoire_sur_taille"] = memoire / static_cast<double>(taille);
}
BENCHMARK(BM_OuvrirDocumentEnorme)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
