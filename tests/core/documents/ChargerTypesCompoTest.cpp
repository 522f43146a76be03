/*
 * Checks the start-up load of component types: first the built-in library from the program folder,
 * then every .krt library of that folder in name order. A missing or refused built-in library ends
 * the program with one message box and leaves the list empty. A refused folder library gets a box
 * and is skipped, while name clashes are gathered into a report and loading goes on.
 */
#include "core/documents/ChargerTypesCompo.h"

#include "core/language/Langue.h"
#include "core/documents/FixtureBibliotheque.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/FichiersIllisibles.h"

#include <gtest/gtest.h>

namespace {

// Writes a minimal library holding one type, whose id and alias are both id, in category "Cat",
// headed by the file kind and the format version.
std::string Bibliotheque(std::string_view sorte, int version, std::string_view id)
{
    return "\"TOBRIK\",\"" + std::string(sorte) + "\"," + std::to_string(version) + "\r\n1\r\n\"" + std::string(id) +
           "\",\"Cat\",\"" + std::string(id) + "\",\"Cat\",#FALSE#\r\n0\r\n0\r\n0\r\n";
}

class ChargerTypesCompoTest : public ::testing::Test {
protected:
    std::vector<std::string> Noms() const
    {
        std::vector<std::string> noms;
        for (const auto& type : liste)
            noms.push_back(type->ID);
        return noms;
    }

    Langue langue;
    BoiteMessageEnregistree boite;
    DossierTemporaire dossier;
    Liste<TypeCompo> liste;
};

} // namespace

TEST_F(ChargerTypesCompoTest, LoadsTheBuiltInLibraryThenTheFolderLibrariesInNameOrder)
{
    // The built-in file is found whatever the case of its name.
    dossier.Ecrire("tobrik.dat", Bibliotheque("DAT", 1, "R"));
    dossier.Ecrire("b.KRT", Bibliotheque("KRT", 1, "B"));
    dossier.Ecrire("A.krt", Bibliotheque("KRT", 1, "A"));
    dossier.Ecrire("c.Krt", Bibliotheque("KRT", 1, "R"));
    dossier.Ecrire("d.krt.bak", Bibliotheque("KRT", 1, "X"));
    dossier.Ecrire("notes.txt", Bibliotheque("KRT", 1, "X"));
    std::filesystem::create_directory(dossier.Chemin() / "e.krt");

    const auto chargement = ChargerTypesCompo(dossier.Chemin(), liste, false, langue, boite);

    EXPECT_EQ(chargement.Suite, SuiteProgramme::Continuer);
    // Folder types get an underscore before their id, so "_R" does not clash with the built-in
    // "R"; the .bak and .txt files and the folder named e.krt add nothing.
    EXPECT_EQ(Noms(), (std::vector<std::string>{"R", "_A", "_B", "_R"}));
    EXPECT_EQ(chargement.Rapports, "");
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(ChargerTypesCompoTest, GathersTheFolderReportsAndGoesOnPastARefusedLibrary)
{
    dossier.Ecrire("Tobrik.DAT", Bibliotheque("DAT", 1, "R"));
    dossier.Ecrire("a.krt", Bibliotheque("KRT", 1, "A"));
    const auto b = dossier.Ecrire("b.krt", Bibliotheque("KRT", 1, "A"));
    dossier.Ecrire("c.krt", Bibliotheque("KRT", 9, "C"));
    const auto d = dossier.Ecrire("d.krt", Bibliotheque("KRT", 1, "A"));

    const auto chargement = ChargerTypesCompo(dossier.Chemin(), liste, false, langue, boite);

    EXPECT_EQ(chargement.Suite, SuiteProgramme::Continuer);
    // Duplicates are still appended, giving three "_A"; only the version 9 file is left out, as
    // too recent.
    EXPECT_EQ(Noms(), (std::vector<std::string>{"R", "_A", "_A", "_A"}));
    const std::string ligne = "\r\n<Cat  |  _A>    |    <Cat  |  _A>\r\n\r\n";
    // There is one report per clashing file, joined in load order.
    EXPECT_EQ(chargement.Rapports,
              "LireKrtPb \"" + b.string() + "\" :" + ligne + "LireKrtPb \"" + d.string() + "\" :" + ligne);
    ASSERT_EQ(boite.appels.size(), 1u);
    // With no language file loaded, message texts are the keys, here joined around the file kind.
    EXPECT_EQ(boite.appels[0].texte, "VF_TropRecent1KRTVF_TropRecent2");

    // The heading is added only when there is a report; an empty report gives no message at all.
    EXPECT_EQ(MessageConflitsKRT(langue, chargement.Rapports), "OuvrirKrtPb1\r\n\r\n" + chargement.Rapports);
    EXPECT_EQ(MessageConflitsKRT(langue, ""), "");
}

// Folders and pipes named like libraries are no library files; a library file
// that cannot be read is said so, and the load goes on.
TEST_F(ChargerTypesCompoTest, FolderLibrariesThatCannotBeReadAddNothing)
{
    dossier.Ecrire("Tobrik.DAT", Bibliotheque("DAT", 1, "R"));
    dossier.Ecrire("a.krt", Bibliotheque("KRT", 1, "A"));
    for (const FichierIllisible& f : FichiersIllisibles())
        f.Creer(dossier.Chemin() / (std::string(f.cas) + ".krt"));
    dossier.Ecrire("z.krt", Bibliotheque("KRT", 1, "Z"));

    const auto chargement = ChargerTypesCompo(dossier.Chemin(), liste, false, langue, boite);

    EXPECT_EQ(chargement.Suite, SuiteProgramme::Continuer);
    // Only the unreadable-file case opens a box; folders and pipes named .krt are passed over
    // silently, and z.krt after them still loads.
    EXPECT_EQ(Noms(), (std::vector<std::string>{"R", "_A", "_Z"}));
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_EQ(boite.appels[0].texte,
              "LectureImpossibleMsg\n\n" + (dossier.Chemin() / "a file whose reading fails.krt").string());
}

TEST_F(ChargerTypesCompoTest, SkippingLoadsOnlyTheBuiltInLibrary)
{
    dossier.Ecrire("Tobrik.DAT", Bibliotheque("DAT", 1, "R"));
    dossier.Ecrire("a.krt", Bibliotheque("KRT", 1, "A"));
    EXPECT_EQ(ChargerTypesCompo(dossier.Chemin(), liste, true, langue, boite).Suite, SuiteProgramme::Continuer);
    EXPECT_EQ(Noms(), (std::vector<std::string>{"R"}));
}

TEST_F(ChargerTypesCompoTest, AMissingOrRefusedBuiltInLibraryEndsTheProgram)
{
    struct Cas {
        const char* nom;
        std::string contenu;
        const char* texte;
    };
    // The cases are a missing file (only a .old copy), a version newer than the program, the wrong
    // kind, and a count of two with only one type written.
    const Cas cas[] = {
        {"Tobrik.DAT.old", Bibliotheque("DAT", 1, "R"), "RempliTypeCompoMsg1"},
        {"Tobrik.DAT", Bibliotheque("DAT", 2, "R"), "VF_TropRecent1DATVF_TropRecent2"},
        {"Tobrik.DAT", Bibliotheque("KRT", 1, "R"), "VF_Corrompu1DATVF_Corrompu2"},
        {"Tobrik.DAT", "\"TOBRIK\",\"DAT\",1\r\n2\r\n\"R\",\"Cat\",\"R\",\"Cat\",#FALSE#\r\n0\r\n0\r\n0\r\n",
         "VF_Corrompu1DATVF_Corrompu2"},
    };
    for (const Cas& c : cas) {
        DossierTemporaire programme;
        programme.Ecrire(c.nom, c.contenu);
        programme.Ecrire("a.krt", Bibliotheque("KRT", 1, "A"));
        boite.appels.clear();
        liste.clear();
        EXPECT_EQ(ChargerTypesCompo(programme.Chemin(), liste, false, langue, boite).Suite, SuiteProgramme::Terminer)
            << c.texte;
        // Nothing is kept when the built-in library is refused, and a.krt adds nothing.
        EXPECT_TRUE(liste.empty()) << c.texte;
        ASSERT_EQ(boite.appels.size(), 1u) << c.texte;
        EXPECT_EQ(boite.appels[0].texte, c.texte);
    }

    // A folder or a pipe of that name is not missing: the box says what it is.
    for (const FichierIllisible& echec : FichiersIllisibles()) {
        echec.Creer(dossier.Chemin() / "Tobrik.DAT");
        boite.appels.clear();
        EXPECT_EQ(ChargerTypesCompo(dossier.Chemin(), liste, false, langue, boite).Suite, SuiteProgramme::Terminer);
        ASSERT_EQ(boite.appels.size(), 1u) << echec.cas;
        // The box text is the case's message key, a blank line, then the path.
        EXPECT_EQ(boite.appels[0].texte, echec.cle + ("\n\n" + (dossier.Chemin() / "Tobrik.DAT").string()))
            << echec.cas;
    }
}
