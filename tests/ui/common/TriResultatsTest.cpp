/*
 * Checks that TrierResultatsGrille puts a table's rows in the same order as TriSelectionLitteral,
 * a reference selection sort, produces for the joined key texts. Remplir builds a grid with a
 * header row and one row per random key pair, and column 2 records each row's starting position.
 * After the sort, OrdreGrille reads those positions back. The test also expects the header to stay
 * in row 0 and each row's two keys to still be the pair at its recorded position, so the cells
 * must have moved together.
 */
#include "support/TriSelectionLitteral.h"
#include "ui/common/TriResultats.h"

#include <QCollator>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// A grid of a header row and one row per key pair; column 2 holds the row's
// first number.
void Remplir(QTableWidget& grille, const std::vector<std::pair<QString, QString>>& cles)
{
    // Columns 0 and 1 hold the two keys and column 2 holds the marker.
    grille.setColumnCount(3);
    // One extra row for the header in row 0.
    grille.setRowCount(static_cast<int>(cles.size()) + 1);
    for (int colonne = 0; colonne < 3; ++colonne)
        grille.setItem(0, colonne, new QTableWidgetItem("en-tete"));
    for (int i = 0; i < static_cast<int>(cles.size()); ++i) {
        grille.setItem(i + 1, 0, new QTableWidgetItem(cles[static_cast<size_t>(i)].first));
        grille.setItem(i + 1, 1, new QTableWidgetItem(cles[static_cast<size_t>(i)].second));
        // The row's index in cles. It lets a row be traced to its original pair once the rows are
        // reordered.
        grille.setItem(i + 1, 2, new QTableWidgetItem(QString::number(i)));
    }
}

// Reads the markers from row 1 down, giving the original indices in their current order.
std::vector<int64_t> OrdreGrille(const QTableWidget& grille)
{
    std::vector<int64_t> ordre;
    for (int ligne = 1; ligne < grille.rowCount(); ++ligne)
        ordre.push_back(grille.item(ligne, 2)->text().toLongLong());
    return ordre;
}

} // namespace

TEST(TriResultatsTest, RowsEndInTheOrderOfTheSelectionSortOfTheJoinedTexts)
{
    QCollator ordre;
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    // A strict "less than" under a case-insensitive collator. Equal keys such as "a" and "A"
    // compare false both ways, which creates the ties.
    const auto avant = [&ordre](const QString& a, const QString& b) { return ordre.compare(a, b) < 0; };
    // Case variants, accents and joins that meet ("ab" + "" and "a" + "b")
    // make many ties, whose order only the exchanges decide.
    const std::vector<QString> textes{"", "a", "A", "b", "B", "ab", "AB", "é", "É", "e", "z 1", "Z 1", "10", "9"};
    // A fixed seed draws the same keys on every run, so a failure can be repeated.
    std::mt19937 hasard(39);
    std::uniform_int_distribution<size_t> tirage(0, textes.size() - 1);
    // Sizes 0 and 1 give grids with nothing to move besides the header.
    for (int taille : {0, 1, 2, 3, 7, 40, 300}) {
        std::vector<std::pair<QString, QString>> cles;
        std::vector<QString> jointes;
        for (int i = 0; i < taille; ++i) {
            cles.emplace_back(textes[tirage(hasard)], textes[tirage(hasard)]);
            // The reference sorts the concatenation, so "ab" + "" and "a" + "b" both give "ab" and
            // tie.
            jointes.push_back(cles.back().first + cles.back().second);
        }
        QTableWidget grille;
        Remplir(grille, cles);
        // Columns 0 and 1 are the key columns.
        TrierResultatsGrille(grille, 0, 1);
        // The test checks for exact equality, so tied rows must land exactly where the reference's
        // exchanges put them.
        EXPECT_EQ(OrdreGrille(grille), TriSelectionLitteral(jointes, avant)) << taille;
        EXPECT_EQ(grille.item(0, 2)->text(), "en-tete");
        for (int ligne = 1; ligne < grille.rowCount(); ++ligne) {
            // The marker in column 2 picks the original pair that this row's keys must still
            // match.
            const auto& [projet, carte] = cles[static_cast<size_t>(grille.item(ligne, 2)->text().toInt())];
            EXPECT_EQ(grille.item(ligne, 0)->text() + "|" + grille.item(ligne, 1)->text(), projet + "|" + carte);
        }
    }
}
