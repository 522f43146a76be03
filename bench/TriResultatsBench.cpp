/*
 * Times TrierResultatsGrille on a grid filled from generated project and board keys, and compares
 * it with one std::sort of the same keys joined, under a case-insensitive QCollator. Each
 * iteration refills the grid untimed and then times only the sort. After the loop, the mean sort
 * time, the std::sort time and their ratio become counters.
 */
#include "ApplicationBench.h"
#include "ui/common/TriResultats.h"

#include <QCollator>
#include <QTableWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

// The document search's sort of 50 000 result rows of nine cells, against the
// floor of one std::sort of the same joined keys by the same collator.

namespace {

constexpr int Lignes = 50000;
constexpr int Colonnes = 9;
constexpr int ColonneProjet = 2;
constexpr int ColonneCarte = 3;

// Projects and boards as users name them: a few hundred projects in both
// cases, a few boards each, so that many keys tie.
std::vector<std::pair<QString, QString>> Cles()
{
    // A fixed seed makes every run sort the same keys.
    std::mt19937 hasard(39);
    // 500 projects times 10 boards over 50 000 rows gives many equal keys, and the case draw adds
    // keys that differ only in case.
    std::uniform_int_distribution<int> projet(0, 499), carte(0, 9), casse(0, 1);
    std::vector<std::pair<QString, QString>> cles;
    for (int i = 0; i < Lignes; ++i) {
        const QString nom = QString("Projet %1").arg(projet(hasard));
        cles.emplace_back(casse(hasard) ? nom.toUpper() : nom, QString("Carte %1").arg(carte(hasard)));
    }
    return cles;
}

void Remplir(QTableWidget& grille, const std::vector<std::pair<QString, QString>>& cles)
{
    // Refilling from scratch gives each iteration the same unsorted rows, since the previous sort
    // reordered them.
    grille.clear();
    grille.setColumnCount(Colonnes);
    // Row 0 holds only its number in every column, including the key columns, so key rows
    // 1..Lignes read cles[ligne - 1].
    grille.setRowCount(Lignes + 1);
    for (int ligne = 0; ligne <= Lignes; ++ligne)
        for (int colonne = 0; colonne < Colonnes; ++colonne) {
            QString texte = QString::number(ligne);
            if (ligne > 0 && colonne == ColonneProjet)
                texte = cles[static_cast<size_t>(ligne - 1)].first;
            else if (ligne > 0 && colonne == ColonneCarte)
                texte = cles[static_cast<size_t>(ligne - 1)].second;
            grille.setItem(ligne, colonne, new QTableWidgetItem(texte));
        }
}

double TempsStdSort(const std::vector<std::pair<QString, QString>>& cles)
{
    QCollator ordre;
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QString> jointes;
    for (const auto& [projet, carte] : cles)
        jointes.push_back(projet + carte);
    // The timer starts after the joining, so only the sort is counted.
    const auto debut = std::chrono::steady_clock::now();
    std::sort(jointes.begin(), jointes.end(),
              [&ordre](const QString& a, const QString& b) { return ordre.compare(a, b) < 0; });
    benchmark::DoNotOptimize(jointes.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

} // namespace

static void BM_TriResultats(benchmark::State& state)
{
    ApplicationBench();
    const auto cles = Cles();
    QTableWidget grille;
    double total = 0;
    for (auto _ : state) {
        Remplir(grille, cles);
        const auto debut = std::chrono::steady_clock::now();
        TrierResultatsGrille(grille, ColonneProjet, ColonneCarte);
        const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        state.SetIterationTime(secondes);
        total += secondes;
    }
    const double tri = total / static_cast<double>(state.iterations());
    // The std::sort time comes from a single pass, taken once after the loop.
    const double plancher = TempsStdSort(cles);
    state.counters["tri_ms"] = tri * 1e3;
    state.counters["std_sort_ms"] = plancher * 1e3;
    // A ratio above 1 means slower than the floor: 120 ms against 40 ms gives 3.
    state.counters["rapport_std_sort"] = tri / plancher;
}
// With UseManualTime, the reported time is the SetIterationTime values, which leave out the
// untimed Remplir calls.
BENCHMARK(BM_TriResultats)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
