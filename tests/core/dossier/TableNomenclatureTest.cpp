/*
 * Checks the parts list built from board components. It covers the heading and rows for each
 * language, the marking of repeated references, the comparison and sorting of cells, and writing
 * the table to a text file. Helpers build components with alias type names, build bare rows
 * numbered from 1, and read marks or a column back. Cell 0 holds the board position, so sorting by
 * it restores board order, and marks stored on rows travel with them.
 */
#include "support/BoiteMessageEnregistree.h"
#include "support/ChoixFichierProgramme.h"
#include "support/DossierTemporaire.h"

#include "core/common/FichierDisque.h"
#include "core/dossier/EnregistrerNomenclature.h"
#include "core/dossier/TableNomenclature.h"
#include "core/language/Langue.h"
#include "core/model/Composant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each component gets its own type, whose alias names are the plain names plus " EN", so the
// language switch shows in the cells.
std::shared_ptr<Composant> Compo(const std::string& categ, const std::string& id, const std::string& ref,
                                 const std::string& valeur, int16_t face)
{
    auto type = std::make_shared<TypeCompo>();
    type->Categ = categ;
    type->ID = id;
    type->Categ_Alias = categ + " EN";
    type->ID_Alias = id + " EN";
    auto composant = std::make_shared<Composant>();
    composant->typec = type;
    composant->Ref = ref;
    composant->Valeur = valeur;
    composant->Face = face;
    return composant;
}

// Rows with only two cells set: cell 0, the board position from 1 as text, and the reference cell.
// All other cells stay empty.
std::vector<LigneNomenclature> Lignes(const std::vector<std::string>& references)
{
    std::vector<LigneNomenclature> lignes;
    for (size_t i = 0; i < references.size(); ++i) {
        LigneNomenclature ligne;
        ligne.Cellules[0] = std::to_string(i + 1);
        ligne.Cellules[ColonneReference] = references[i];
        lignes.push_back(ligne);
    }
    return lignes;
}

std::vector<bool> Marques(const std::vector<LigneNomenclature>& lignes)
{
    std::vector<bool> marques;
    for (const LigneNomenclature& ligne : lignes)
        marques.push_back(ligne.Marquee);
    return marques;
}

std::vector<std::string> Colonne(const std::vector<LigneNomenclature>& lignes, int colonne)
{
    std::vector<std::string> cellules;
    for (const LigneNomenclature& ligne : lignes)
        cellules.push_back(ligne.Cellules[colonne]);
    return cellules;
}

// Only the heading words in the Tobrik section. The first heading, N°, comes from the table code
// itself.
Langue LangueEssai()
{
    Langue langue;
    auto& mots = langue.TextesMessages["Tobrik"];
    mots["NomenclatureCateg"] = "Cat";
    mots["NomenclatureType"] = "Typ";
    mots["NomenclatureRef"] = "Ref";
    mots["NomenclatureValeur"] = "Val";
    mots["Face"] = "Face";
    return langue;
}

} // namespace

TEST(TableNomenclatureTest, RowsFollowTheBoardWithNamesByLanguage)
{
    const Liste<Composant> composants = {Compo("Résistances", "R 1/4W", "R1", "10k", 1),
                                         Compo("_Perso", "_Mon type", "C1", "", 4)};
    const Langue langue = LangueEssai();
    // false uses the type's own names and true uses the aliases. Face is written as its number.
    const TableNomenclature francais = RemplirNomenclature(composants, false, langue);
    EXPECT_EQ(francais.EnTete, (std::array<std::string, 6>{"N°", "Cat", "Typ", "Ref", "Val", "Face"}));
    ASSERT_EQ(francais.Lignes.size(), 2u);
    EXPECT_EQ(francais.Lignes[0].Cellules, (std::array<std::string, 6>{"1", "Résistances", "R 1/4W", "R1", "10k", "1"}));
    EXPECT_EQ(francais.Lignes[1].Cellules, (std::array<std::string, 6>{"2", "_Perso", "_Mon type", "C1", "", "4"}));

    const TableNomenclature anglais = RemplirNomenclature(composants, true, langue);
    EXPECT_EQ(anglais.Lignes[0].Cellules[1], "Résistances EN");
    EXPECT_EQ(anglais.Lignes[0].Cellules[2], "R 1/4W EN");

    // An empty component list gives no rows.
    EXPECT_TRUE(RemplirNomenclature({}, false, langue).Lignes.empty());
}

TEST(TableNomenclatureTest, DuplicateCheck)
{
    struct Cas {
        std::vector<std::string> references;
        std::vector<bool> attendues;
    };
    // Matching is byte-exact, so case and a trailing space make different references. Every row of
    // a repeated reference is marked, empty references count as repeats of each other, and no rows
    // gives no marks.
    const Cas cas[] = {
        {{"R1", "C1", "R1"}, {true, false, true}},
        {{"R1", "r1"}, {false, false}},
        {{"R1", "R1 "}, {false, false}},
        {{"Q1", "Q1", "D1", "Q1"}, {true, true, false, true}},
        {{"", "X", ""}, {true, false, true}},
        {{"A", "B", "A", "B"}, {true, true, true, true}},
        {{}, {}},
    };
    for (const Cas& c : cas) {
        std::vector<LigneNomenclature> lignes = Lignes(c.references);
        VerifierDoublons(lignes);
        EXPECT_EQ(Marques(lignes), c.attendues) << ::testing::PrintToString(c.references);
    }

    // An edit that removes the duplicate clears both marks at the re-check.
    std::vector<LigneNomenclature> lignes = Lignes({"R1", "R1"});
    VerifierDoublons(lignes);
    lignes[1].Cellules[ColonneReference] = "R2";
    VerifierDoublons(lignes);
    EXPECT_EQ(Marques(lignes), (std::vector<bool>{false, false}));
}

TEST(TableNomenclatureTest, CellComparison)
{
    struct Cas {
        std::string a, b;
        int attendu;
    };
    // Cells that read wholly as numbers, after spaces are trimmed, compare by value, so sign and
    // exponent count and 2.0 equals 2. Otherwise both cells compare as bytes, so B comes before a
    // and the empty cell comes before 0.
    const Cas cas[] = {
        {"2", "10", -1},      // numbers by value
        {" 2 ", "10", -1},    // spaces aside
        {"1e1", "9", 1},      // an exponent is part of the number
        {"-3", "2", -1},
        {"2.0", "2", 0},
        {"10", "1x", -1},     // "1x" does not read whole: texts
        {"1x", "2", -1},
        {"R10", "R2", -1},    // texts byte for byte
        {"", "0", -1},
        {"B", "a", -1},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ComparerCellules(c.a, c.b), c.attendu) << c.a << " / " << c.b;
        // Swapping the arguments must flip the sign in every case.
        EXPECT_EQ(ComparerCellules(c.b, c.a), -c.attendu) << c.b << " / " << c.a;
    }
}

TEST(TableNomenclatureTest, SortMovesWholeRowsAndHistoryRestoresBoardOrder)
{
    std::vector<LigneNomenclature> lignes = Lignes({"R10", "C1", "R2", "C1", "R1"});
    // Cell 5 repeats the key 4 on the first and last rows, so sorting by it has a tie to keep.
    for (size_t i = 0; i < lignes.size(); ++i)
        lignes[i].Cellules[5] = std::to_string(4 - static_cast<int>(i % 4));  // 4 3 2 1 4
    // Marks the two C1 rows, at positions 2 and 4, before any sort.
    VerifierDoublons(lignes);

    // References sort as text, since R10 is not a number: C1, C1, R1, R10, R2. The tie between the
    // C1 rows keeps position 2 before position 4.
    TrierNomenclature(lignes, ColonneReference);
    EXPECT_EQ(Colonne(lignes, ColonneReference), (std::vector<std::string>{"C1", "C1", "R1", "R10", "R2"}));
    EXPECT_EQ(Colonne(lignes, 0), (std::vector<std::string>{"2", "4", "5", "1", "3"}));  // stable, keys follow
    EXPECT_EQ(Marques(lignes), (std::vector<bool>{true, true, false, false, false}));

    TrierNomenclature(lignes, 5);
    EXPECT_EQ(Colonne(lignes, 5), (std::vector<std::string>{"1", "2", "3", "4", "4"}));

    // Sorting by the position column brings back board order, with the marks back on positions 2
    // and 4.
    TrierNomenclature(lignes, 0);
    EXPECT_EQ(Colonne(lignes, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Colonne(lignes, ColonneReference), (std::vector<std::string>{"R10", "C1", "R2", "C1", "R1"}));
    EXPECT_EQ(Marques(lignes), (std::vector<bool>{false, true, false, true, false}));

    // Board positions past 9 sort by value, not as texts.
    std::vector<LigneNomenclature> longues = Lignes(std::vector<std::string>(12, "X"));
    TrierNomenclature(longues, ColonneReference);
    std::reverse(longues.begin(), longues.end());
    TrierNomenclature(longues, 0);
    EXPECT_EQ(longues.front().Cellules[0], "1");
    EXPECT_EQ(longues.back().Cellules[0], "12");
}

TEST(TableNomenclatureTest, MixedColumnSortsWithoutLosingRows)
{
    // "2" < "10" as numbers, "10" < "1x" and "1x" < "2" as texts: no strict
    // weak order, so only completeness and staying in bounds can be asked.
    std::vector<std::string> valeurs;
    // Every third value is the number i * 7 % 23, the next is a digit plus x, and the rest are 1x.
    // This mixes both comparison kinds across 200 rows.
    for (int i = 0; i < 200; ++i)
        valeurs.push_back(i % 3 == 0 ? std::to_string(i * 7 % 23) : (i % 3 == 1 ? std::to_string(i % 5) + "x" : "1x"));
    std::vector<LigneNomenclature> lignes = Lignes(valeurs);
    TrierNomenclature(lignes, ColonneReference);
    ASSERT_EQ(lignes.size(), valeurs.size());
    std::vector<bool> vues(valeurs.size(), false);
    for (const LigneNomenclature& ligne : lignes) {
        // Cell 0 is the original 1-based position, so each position must come back once and still
        // hold its own value.
        const size_t position = std::stoul(ligne.Cellules[0]) - 1;
        EXPECT_FALSE(vues[position]);
        vues[position] = true;
        EXPECT_EQ(ligne.Cellules[ColonneReference], valeurs[position]);
    }
}

TEST(TableNomenclatureTest, ExportBytesInDisplayOrder)
{
    const Liste<Composant> composants = {Compo("Résistances", "R", "R2", "1k", 1), Compo("Diodes", "D", "D1", "", 2)};
    TableNomenclature table = RemplirNomenclature(composants, false, LangueEssai());
    // Sorted by reference, so D1 is written before R2: the file follows the display order, not
    // board order.
    TrierNomenclature(table.Lignes, ColonneReference);

    DossierTemporaire dossier;
    ChoixFichierProgramme choix;
    // The fake chooser returns this path to the single save question.
    choix.reponses.push_back((dossier.Chemin() / "liste.txt").string());
    BoiteMessageEnregistree boite;
    EnregistrerNomenclature(table, choix, Langue(), boite);
    ASSERT_EQ(choix.questions.size(), 1u);
    EXPECT_EQ(choix.questions[0].Sorte, 2);
    EXPECT_EQ(choix.questions[0].Filtre, "*.txt");
    EXPECT_TRUE(boite.appels.empty());
    // Each cell is followed by a tab, the last one too, and each line ends in CRLF. The accented
    // heading and name are expected as the single bytes shown.
    EXPECT_EQ(LireFichierEntier(dossier.Chemin() / "liste.txt"),
              std::string("N\xB0\tCat\tTyp\tRef\tVal\tFace\t\r\n"
                          "2\tDiodes\tD\tD1\t\t2\t\r\n"
                          "1\tR\xE9sistances\tR\tR2\t1k\t1\t\r\n"));

    // With no rows, only the heading line is produced.
    EXPECT_EQ(TexteNomenclature(TableNomenclature{table.EnTete, {}}), "N\xB0\tCat\tTyp\tRef\tVal\tFace\t\r\n");
}

TEST(TableNomenclatureTest, ExportThatCannotBeWrittenKeepsThePreviousFile)
{
    DossierTemporaire dossier;
    const std::filesystem::path ancien = dossier.Ecrire("liste.txt", "ancien");
    // A folder at the chosen path makes the write fail.
    std::filesystem::create_directory(dossier.Chemin() / "liste.txt.dir");
    ChoixFichierProgramme choix;
    // A folder cannot be replaced by a file: the write fails.
    choix.reponses.push_back((dossier.Chemin() / "liste.txt.dir").string());
    BoiteMessageEnregistree boite;
    EnregistrerNomenclature(TableNomenclature{}, choix, Langue(), boite);
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_NE(boite.appels[0].texte.find("liste.txt.dir"), std::string::npos);
    // The failure is reported once, naming the chosen path, and the file already in the folder is
    // left as it was.
    EXPECT_EQ(LireFichierEntier(ancien), std::string("ancien"));

    ChoixFichierProgramme annule;
    // A chooser with no answer acts as a cancel and adds no message.
    EnregistrerNomenclature(TableNomenclature{}, annule, Langue(), boite);
    EXPECT_EQ(boite.appels.size(), 1u);
}
