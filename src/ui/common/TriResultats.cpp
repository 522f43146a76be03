/*
 * Sorts the result rows of a grid, below its header row, by a joined two-column key collated
 * without regard to case. The keys are ranked once with QCollator. OrdreTriSelection then gives
 * the final row order from those ranks. Every cell is taken out and put back at its new row, so
 * each row moves only once.
 */
#include "ui/common/TriResultats.h"

#include "core/common/OrdreTriSelection.h"

#include <QCollator>
#include <QTableWidget>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// The rank of each key in the collator's order, equal keys sharing one: the
// collator is asked O(n log n) times, and the selection order then compares
// plain numbers. (Its sort keys do not serve: without ICU they keep case.)
std::vector<int> RangsCles(const std::vector<QString>& cles, const QCollator& ordre)
{
    std::vector<int> positions(cles.size());
    std::iota(positions.begin(), positions.end(), 0);
    const auto avant = [&](int a, int b) {
        return ordre.compare(cles[static_cast<size_t>(a)], cles[static_cast<size_t>(b)]) < 0;
    };
    std::sort(positions.begin(), positions.end(), avant);
    std::vector<int> rangs(cles.size());
    int rang = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        // A sorted key gets a new rank only when it is strictly after the one before it. For
        // example, keys b, A, a sort as A, a, b; A and a tie at rank 0 and b gets rank 1, so rangs
        // is {1, 0, 0}.
        if (i > 0 && avant(positions[i - 1], positions[i]))
            ++rang;
        rangs[static_cast<size_t>(positions[i])] = rang;
    }
    return rangs;
}

} // namespace

void TrierResultatsGrille(QTableWidget& grille, int premiere, int seconde)
{
    // Row 0 is the header, so lignes counts only result rows; with fewer than two there is nothing
    // to sort.
    const int lignes = grille.rowCount() - 1;
    if (lignes < 2)
        return;
    QCollator ordre;
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QString> cles;
    cles.reserve(static_cast<size_t>(lignes));
    for (int ligne = 1; ligne <= lignes; ++ligne)
        cles.push_back(grille.item(ligne, premiere)->text() + grille.item(ligne, seconde)->text());
    // place[i] is used below as the index of the result row that ends at position i.
    const std::vector<int64_t> place = OrdreTriSelection(RangsCles(cles, ordre), [](int a, int b) { return a < b; });

    const int colonnes = grille.columnCount();
    std::vector<QTableWidgetItem*> cellules(static_cast<size_t>(lignes) * static_cast<size_t>(colonnes));
    // All cells are taken out before any is set back, so setItem never deletes a cell that still
    // has to move.
    for (int ligne = 0; ligne < lignes; ++ligne)
        for (int colonne = 0; colonne < colonnes; ++colonne)
            cellules[static_cast<size_t>(ligne * colonnes + colonne)] = grille.takeItem(ligne + 1, colonne);
    for (int ligne = 0; ligne < lignes; ++ligne) {
        const auto source = static_cast<size_t>(place[static_cast<size_t>(ligne)]);
        for (int colonne = 0; colonne < colonnes; ++colonne)
            grille.setItem(ligne + 1, colonne, cellules[source * static_cast<size_t>(colonnes) + static_cast<size_t>(colonne)]);
    }
}
