/*
 * Exercises the reading of a type library: LireFichierKRT reads a file into a Liste<TypeCompo>,
 * with or without an underscore put before each name, and goes through AjouterTypesLus.
 * AjouterTypesLus appends the types it is given and returns a report with one line per type that
 * clashes with a type already held. The tests check the values read from fixture files, the
 * report's exact layout, and that a file which cannot be read, has a refused header or has a
 * damaged body adds nothing and shows exactly one message. Each test gets a fresh fixture, so the
 * list and the recorded message box start out empty.
 */
#include "core/documents/LireFichierKRT.h"

#include "core/language/Langue.h"
#include "core/documents/FixtureBibliotheque.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/FichiersIllisibles.h"

#include <gtest/gtest.h>

namespace {

class LireFichierKRTTest : public ::testing::Test {
protected:
    // A default Langue has no texts, so messages and report headings come out as their bare keys,
    // as in "LireKrtPb" and "VF_Corrompu1KRTVF_Corrompu2" below.
    Langue langue;
    BoiteMessageEnregistree boite;
    Liste<TypeCompo> liste;
};

} // namespace

TEST_F(LireFichierKRTTest, ReadsNamesAndElementsInFileOrderWithThePrefix)
{
    // Passing true puts "_" before both names of each type read, as checked below; the category
    // names are left as stored.
    const auto lecture = LireFichierKRT(FixtureBibliotheque("ordre.krt"), liste, true, langue, boite);

    EXPECT_EQ(lecture.Etat, EtatLectureKRT::Lue);
    EXPECT_EQ(lecture.Rapport, "");
    EXPECT_TRUE(boite.appels.empty());
    ASSERT_EQ(liste.size(), 2u);

    const TypeCompo& t = *liste[0];
    EXPECT_EQ(t.ID, "_Régulateur");
    EXPECT_EQ(t.Categ, "Alimentation") << "categories never get the prefix";
    EXPECT_EQ(t.ID_Alias, "_Regulator");
    EXPECT_EQ(t.Categ_Alias, "Power");
    EXPECT_FALSE(t.Etirable);

    // Solid line: Typ, X, Y, Z, TX, TY, TZ, angle, colour.
    ASSERT_EQ(t.Liste_Solide.size(), 2u);
    const Solide& s = t.Liste_Solide[0];
    EXPECT_EQ(s.Typ, 0);
    EXPECT_EQ(s.X, 11);
    EXPECT_EQ(s.Y, 12);
    EXPECT_EQ(s.Z, 13);
    EXPECT_EQ(s.TX, 14);
    EXPECT_EQ(s.TY, 15);
    EXPECT_EQ(s.TZ, 16);
    EXPECT_EQ(s.angle, 17);
    EXPECT_EQ(s.Couleur3D, 255);
    EXPECT_EQ(t.Liste_Solide[1].Typ, 2);
    EXPECT_EQ(t.Liste_Solide[1].X, -21);
    EXPECT_EQ(t.Liste_Solide[1].angle, -27);
    EXPECT_EQ(t.Liste_Solide[1].Couleur3D, 16711680);

    // Pad line: Typ, Calibre, CalibreT, X, Y.
    ASSERT_EQ(t.Liste_Pastille.size(), 3u);
    const Pastille& p = t.Liste_Pastille[0];
    EXPECT_EQ(p.Typ, 5);
    EXPECT_EQ(p.Calibre, 90);
    EXPECT_EQ(p.CalibreT, 30);
    EXPECT_EQ(p.X, -100);
    EXPECT_EQ(p.Y, 0);
    EXPECT_EQ(t.Liste_Pastille[1].Typ, 2);
    EXPECT_EQ(t.Liste_Pastille[2].Typ, 7);
    EXPECT_EQ(t.Liste_Pastille[2].Y, 50);

    // Lead line: NumPastille, X, Y, Z.
    ASSERT_EQ(t.Liste_Patte.size(), 2u);
    EXPECT_EQ(t.Liste_Patte[0].NumPastille, 3);
    EXPECT_EQ(t.Liste_Patte[0].X, 1);
    EXPECT_EQ(t.Liste_Patte[0].Y, 2);
    EXPECT_EQ(t.Liste_Patte[0].Z, 3);
    EXPECT_EQ(t.Liste_Patte[1].NumPastille, 1);
    EXPECT_EQ(t.Liste_Patte[1].Z, 6);

    const TypeCompo& strap = *liste[1];
    EXPECT_EQ(strap.ID, "_Strap");
    EXPECT_EQ(strap.ID_Alias, "_Wire strap");
    EXPECT_TRUE(strap.Etirable);
    EXPECT_TRUE(strap.Liste_Solide.empty());
    ASSERT_EQ(strap.Liste_Pastille.size(), 2u);
    EXPECT_EQ(strap.Liste_Pastille[1].X, 400);
    EXPECT_TRUE(strap.Liste_Patte.empty());
}

// A type already in the list stays first, and the file's types follow it in file order.
TEST_F(LireFichierKRTTest, WithoutPrefixNamesStayAsStoredAndTypesAreAppendedAfterTheLoadedOnes)
{
    liste.push_back(TypeNomme("A", "B", "C", "D"));
    LireFichierKRT(FixtureBibliotheque("ordre.krt"), liste, false, langue, boite);
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0]->ID, "A");
    EXPECT_EQ(liste[1]->ID, "Régulateur");
    EXPECT_EQ(liste[2]->ID_Alias, "Wire strap");
}

TEST_F(LireFichierKRTTest, ATypeHeldTwiceIsReportedWithBothPairsBracketedAndLoadedTwice)
{
    // Setting only this entry of the language replaces the report heading, which otherwise would
    // be the key itself.
    langue.TextesMessages["ModuleTobrik"]["LireKrtPb"] = "Types en double dans";
    const auto chemin = FixtureBibliotheque("doublon.krt");
    const auto lecture = LireFichierKRT(chemin, liste, true, langue, boite);

    // The report line is "Categ  |  ID    |    Categ_Alias  |  ID_Alias", with each clashing pair
    // in angle brackets; both pairs clash here, yet both types are still loaded.
    EXPECT_EQ(lecture.Rapport, "Types en double dans \"" + chemin.string() +
                                   "\" :\r\n<résistances  |  _r>    |    <RESISTORS  |  _R>\r\n\r\n");
    EXPECT_EQ(liste.size(), 2u);
    EXPECT_TRUE(boite.appels.empty());
}

TEST_F(LireFichierKRTTest, ATypeSharingOnlyTheEnglishPairBracketsThatPairAlone)
{
    LireFichierKRT(FixtureBibliotheque("anglais1.krt"), liste, true, langue, boite);
    const auto chemin = FixtureBibliotheque("anglais2.krt");
    const auto lecture = LireFichierKRT(chemin, liste, true, langue, boite);

    // Only the English pair of the second file matches a type already loaded, so only that pair is
    // bracketed, while the first pair is printed plain.
    EXPECT_EQ(lecture.Rapport,
              "LireKrtPb \"" + chemin.string() + "\" :\r\nSon  |  _Amplificateur    |    <AUDIO  |  _amp>\r\n\r\n");
    EXPECT_EQ(liste.size(), 2u);
}

TEST_F(LireFichierKRTTest, AUserTypeNamedLikeABuiltInOneDoesNotClashThanksToThePrefix)
{
    liste.push_back(TypeNomme("R", "Résistances", "R", "Resistors"));
    // The user's type "R" has no underscore and the file's types all get one, so no line mentions
    // the user type; the two '<' marks are the two pairs of the file's second type.
    const auto lecture = LireFichierKRT(FixtureBibliotheque("doublon.krt"), liste, true, langue, boite);
    // Only the file's second type clashes, with its first.
    EXPECT_EQ(std::count(lecture.Rapport.begin(), lecture.Rapport.end(), '<'), 2);
    EXPECT_NE(lecture.Rapport.find("<résistances  |  _r>"), std::string::npos);
}

TEST_F(LireFichierKRTTest, ReportLinesFollowOneAnotherUnderOneHeading)
{
    // With no type held yet, nothing clashes and the report is empty, with no heading.
    const auto premier = AjouterTypesLus(liste, {TypeNomme("X", "C", "X", "C")}, "a", langue);
    EXPECT_EQ(premier, "");
    // Matching ignores case: ("Q","Q","x","c") clashes through its English pair with the loaded
    // ("X","C","X","C"). Type Z matches no pair and gets no line.
    const auto rapport = AjouterTypesLus(
        liste, {TypeNomme("X", "C", "Y", "D"), TypeNomme("Z", "E", "W", "F"), TypeNomme("Q", "Q", "x", "c")}, "b.krt",
        langue);
    EXPECT_EQ(rapport, "LireKrtPb \"b.krt\" :"
                       "\r\n<C  |  X>    |    D  |  Y"
                       "\r\nQ  |  Q    |    <c  |  x>"
                       "\r\n\r\n");
    // All three types are appended, clashing or not: 1 held plus 3 gives 4.
    EXPECT_EQ(liste.size(), 4u);
}

// A header refused for a file named like the built-in library, outside the
// start-up load, is an ordinary refused library: its message, nothing added.
TEST_F(LireFichierKRTTest, RefusedHeadersAddNothingAndShowTheHeaderMessage)
{
    struct Cas {
        const char* fixture;
        const char* texte;
    };
    // A name ending in "Tobrik.DAT" is judged as kind DAT, so its message names DAT. "perso.dat"
    // is judged as KRT and its header is refused as damaged.
    const Cas cas[] = {
        {"autre/Tobrik.DAT", "VF_TropRecent1DATVF_TropRecent2"},
        // Only a name ending in "Tobrik.DAT" is read as kind "DAT", as the
        // type editor writes it.
        {"perso.dat", "VF_Corrompu1KRTVF_Corrompu2"},
        {"relire_recent.krt", "VF_TropRecent1KRTVF_TropRecent2"},
    };
    liste.push_back(TypeNomme("A", "B", "C", "D"));
    for (const Cas& c : cas) {
        // The box is cleared between cases so that each case must show exactly one message of its
        // own.
        boite.appels.clear();
        const auto lecture = LireFichierKRT(FixtureBibliotheque(c.fixture), liste, true, langue, boite);
        EXPECT_EQ(lecture.Etat, EtatLectureKRT::EnteteRefusee) << c.fixture;
        EXPECT_EQ(lecture.Rapport, "") << c.fixture;
        EXPECT_EQ(liste.size(), 1u) << c.fixture;
        ASSERT_EQ(boite.appels.size(), 1u) << c.fixture;
        EXPECT_EQ(boite.appels[0].texte, c.texte) << c.fixture;
        EXPECT_EQ(boite.appels[0].titre, "VF_T") << c.fixture;
    }
}

// Not damage: the file never reached the header check.
TEST_F(LireFichierKRTTest, AFileThatCannotBeReadIsSaidSoAndAddsNothing)
{
    DossierTemporaire dossier;
    const std::filesystem::path chemin = dossier.Chemin() / "lib.krt";
    liste.push_back(TypeNomme("A", "B", "C", "D"));
    const auto lire = [&](const char* cle, const char* cas) {
        boite.appels.clear();
        const auto lecture = LireFichierKRT(chemin, liste, true, langue, boite);
        EXPECT_EQ(lecture.Etat, EtatLectureKRT::Illisible) << cas;
        EXPECT_EQ(lecture.Rapport, "") << cas;
        EXPECT_EQ(liste.size(), 1u) << cas;
        ASSERT_EQ(boite.appels.size(), 1u) << cas;
        // The message is the reason's key, a blank line, then the path, for instance
        // "LectureImpossibleMsg\n\n" followed by the path for the missing file.
        EXPECT_EQ(boite.appels[0].texte, cle + std::string("\n\n") + chemin.string()) << cas;
    };
    // The first call runs before anything exists at the path; each unreadable kind is then created
    // at the same path.
    lire("LectureImpossibleMsg", "missing");
    for (const FichierIllisible& f : FichiersIllisibles()) {
        f.Creer(chemin);
        lire(f.cle, f.cas);
    }
}

TEST_F(LireFichierKRTTest, ADamagedBodyIsRefusedWholeAndTheLoadedTypesStayAsTheyWere)
{
    const std::string entete = "\"TOBRIK\",\"KRT\",1\r\n";
    // A valid type "A" with no solid, one pad and one lead on pad 1. The damaged cases below break
    // a count, an index or a field around this shape.
    const std::string bon = "\"A\",\"Cat\",\"A\",\"Cat\",#FALSE#\r\n0\r\n1\r\n1,70,32,0,0\r\n1\r\n1,0,0,10\r\n";
    struct Cas {
        const char* nom;
        std::string corps;
    };
    const Cas cas[] = {
        {"more types than the file holds", "3\r\n" + bon},
        {"a count above 32767", "40000\r\n"},
        {"a negative count", "-1\r\n"},
        {"a pad count beyond the file", "1\r\n\"A\",\"Cat\",\"A\",\"Cat\",#FALSE#\r\n0\r\n5\r\n1,70,32,0,0\r\n0\r\n"},
        {"a lead naming a pad the type lacks", "2\r\n" + bon +
                                                   "\"B\",\"Cat\",\"B\",\"Cat\",#FALSE#\r\n0\r\n1\r\n1,70,32,0,0\r\n"
                                                   "1\r\n2,0,0,10\r\n"},
        {"a lead naming pad 0", "1\r\n\"B\",\"Cat\",\"B\",\"Cat\",#FALSE#\r\n0\r\n1\r\n1,70,32,0,0\r\n1\r\n0,0,0,10\r\n"},
        {"a coordinate beyond 16 bits", "1\r\n\"B\",\"Cat\",\"B\",\"Cat\",#FALSE#\r\n0\r\n1\r\n1,70,32,40000,0\r\n0\r\n"},
        {"a colour beyond 32 bits", "1\r\n\"B\",\"Cat\",\"B\",\"Cat\",#FALSE#\r\n1\r\n0,0,0,0,1,1,1,0,9999999999\r\n0\r\n0\r\n"},
        {"a flag that is no Boolean", "1\r\n\"B\",\"Cat\",\"B\",\"Cat\",oui\r\n0\r\n0\r\n0\r\n"},
        {"a number that is text", "1\r\n\"B\",\"Cat\",\"B\",\"Cat\",#TRUE#\r\nx\r\n0\r\n0\r\n"},
        {"a name cut short", "1\r\n\"B,\"Cat\r\n"},
    };
    DossierTemporaire dossier;
    for (const Cas& c : cas) {
        // Each case starts from a new list holding one type, and a copy of that type is kept so
        // the check can show the failed read changed nothing.
        Liste<TypeCompo> charges{TypeNomme("A", "Cat", "A", "Cat")};
        const auto avant = charges[0];
        boite.appels.clear();
        // The same file name is rewritten for each case, so no earlier body stays behind.
        const auto lecture = LireFichierKRT(dossier.Ecrire("lib.krt", entete + c.corps), charges, true, langue, boite);
        EXPECT_EQ(lecture.Etat, EtatLectureKRT::Corrompue) << c.nom;
        EXPECT_EQ(lecture.Rapport, "") << c.nom;
        ASSERT_EQ(charges.size(), 1u) << c.nom;
        EXPECT_EQ(charges[0], avant) << c.nom;
        ASSERT_EQ(boite.appels.size(), 1u) << c.nom;
        EXPECT_EQ(boite.appels[0].texte, "VF_Corrompu1KRTVF_Corrompu2") << c.nom;
        EXPECT_EQ(boite.appels[0].titre, "VF_T") << c.nom;
    }

    // The same body with every count right reads.
    const auto lecture = LireFichierKRT(dossier.Ecrire("lib.krt", entete + "1\r\n" + bon), liste, true, langue, boite);
    EXPECT_EQ(lecture.Etat, EtatLectureKRT::Lue);
    EXPECT_EQ(liste.size(), 1u);
}
