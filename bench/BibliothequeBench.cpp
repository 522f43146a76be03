#include "Secondes.h"
#include "core/common/BoiteMuette.h"
#include "core/documents/EcritureKRT.h"
#include "core/documents/LectureKRT.h"
#include "core/documents/LireFichierKRT.h"
#include "core/documents/RelireFichierKRT.h"
#include "core/language/Langue.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

// A library of 32 767 types added over loaded ones, and one of 10 000 types
// read again over itself, each against the floor of reading the same file's
// types alone (its bytes parsed, no look-up).

namespace {

namespace fs = std::filesystem;

// Each type with a pad and a solid, its names all different but a hundred
// clashing with the loaded list.
fs::path EcrireBibliotheque(int nombre)
{
    Liste<TypeCompo> types;
    for (int i = 0; i < nombre; ++i) {
        auto type = std::make_shared<TypeCompo>();
        type->Categ = "Categorie " + std::to_string(i % 300);
        type->ID = "Type " + std::to_string(i);
        type->Categ_Alias = "Category " + std::to_string(i % 300);
        type->ID_Alias = "Kind " + std::to_string(i);
        type->Liste_Pastille.push_back(Pastille{});
        type->Liste_Solide.push_back(Solide{});
        types.push_back(type);
    }
    const fs::path chemin =
        fs::temp_directory_path() / ("tobrik-bench-" + std::to_string(nombre) + "-" + std::to_string(::getpid()) + ".krt");
    EcrireFichierKRT(chemin, types);
    return chemin;
}

// The built-in library's share: a few hundred types, a hundred of them named
// as the file's types once the prefix is given.
Liste<TypeCompo> Chargees()
{
    Liste<TypeCompo> types;
    for (int i = 0; i < 500; ++i) {
        auto type = std::make_shared<TypeCompo>();
        type->Categ = "Categorie " + std::to_string(i % 300);
        type->ID = (i < 100 ? "_Type " : "Integre ") + std::to_string(i);
        types.push_back(type);
    }
    return types;
}

double TempsLecture(const fs::path& chemin, const Langue& langue, BoiteMuette& boite)
{
    return bench::Secondes(
        [&] { benchmark::DoNotOptimize(LireTypesFichierKRT(chemin, true, langue, boite).Types.size()); });
}

// The mean time of the measured step, the floor of reading the file alone, and
// their ratio, which is the figure that holds from one machine to the next.
void NoterRapport(benchmark::State& state, const std::string& nom, double total, const fs::path& chemin,
                  const Langue& langue, BoiteMuette& boite)
{
    const double moyenne = total / static_cast<double>(state.iterations());
    const double plancher = TempsLecture(chemin, langue, boite);
    state.counters[nom + "_ms"] = moyenne * 1e3;
    state.counters["lecture_ms"] = plancher * 1e3;
    state.counters["rapport_lecture"] = moyenne / plancher;
}

} // namespace

static void BM_AjouterBibliotheque(benchmark::State& state)
{
    const fs::path chemin = EcrireBibliotheque(32767);
    const Langue langue;
    BoiteMuette boite;
    double total = 0;
    for (auto _ : state) {
        Liste<TypeCompo> types = Chargees();
        const double secondes = bench::Secondes([&] { LireFichierKRT(chemin, types, true, langue, boite); });
        state.SetIterationTime(secondes);
        total += secondes;
    }
    NoterRapport(state, "ajout", total, chemin, langue, boite);
    fs::remove(chemin);
}
BENCHMARK(BM_AjouterBibliotheque)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

static void BM_RelireBibliotheque(benchmark::State& state)
{
    const fs::path chemin = EcrireBibliotheque(10000);
    const Langue langue;
    BoiteMuette boite;
    Liste<TypeCompo> types;
    LireFichierKRT(chemin, types, true, langue, boite);
    double total = 0;
    for (auto _ : state) {
        const double secondes = bench::Secondes([&] { RelireFichierKRT(chemin, types, true, langue, boite); });
        state.SetIterationTime(secondes);
        total += secondes;
    }
    NoterRapport(state, "relecture", total, chemin, langue, boite);
    fs::remove(chemin);
}
BENCHMARK(BM_RelireBibliotheque)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
