/*
 * Checks AnalyserLigneCommande, which splits the program's words into a verb and its arguments. It
 * asks a callback whether a path exists, so an existing "/home" or "/carte.krb" counts as an
 * argument rather than a verb. Also checked are the limit on arguments, which verbs open files,
 * the document and library extensions, and DossierDuChemin.
 */
#include "core/editor/LigneCommande.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct CasLigne {
    std::vector<std::string> mots;
    std::string verbe;
    std::vector<std::string> arguments;
};

class LigneCommandeTest : public ::testing::TestWithParam<CasLigne> {};

// Paths that exist on the imaginary disk of these cases.
bool Existe(const std::string& chemin)
{
    // Only these two paths exist; "/home/user/carte.krb" is not among them, yet its own case still
    // takes it as an argument.
    static const std::set<std::string> existants{"/home", "/carte.krb"};
    return existants.count(chemin) > 0;
}

TEST_P(LigneCommandeTest, SplitsTheVerbFromTheArguments)
{
    const CasLigne& cas = GetParam();
    const LigneCommande ligne = AnalyserLigneCommande(cas.mots, Existe);
    EXPECT_EQ(ligne.Verbe, cas.verbe);
    EXPECT_EQ(ligne.Arguments, cas.arguments);
}

// No words, or "/" alone, give the verb "open" with one empty argument. A leading verb is lowered,
// as "/Open_NoKRT" shows, and a "/open" word after a file stays an argument.
INSTANTIATE_TEST_SUITE_P(
    Cas, LigneCommandeTest,
    ::testing::Values(
        CasLigne{{}, "open", {""}},
        CasLigne{{"/Open_NoKRT", "a.krb"}, "open_nokrt", {"a.krb"}},
        CasLigne{{"/open_nokrt"}, "open_nokrt", {""}},
        CasLigne{{"/"}, "open", {""}},
        // An absolute path is an argument, not a verb.
        CasLigne{{"/home/user/carte.krb"}, "open", {"/home/user/carte.krb"}},
        // A file or folder of the root folder is an argument too.
        CasLigne{{"/carte.krb"}, "open", {"/carte.krb"}},
        CasLigne{{"/home", "b.krt"}, "open", {"/home", "b.krt"}},
        CasLigne{{"/imprimer", "a.krb"}, "imprimer", {"a.krb"}},
        // Words keep their spaces: the system has split them already.
        CasLigne{{"mon dossier/une carte.krb", ""}, "open", {"mon dossier/une carte.krb", ""}},
        CasLigne{{"a.krt", "/open"}, "open", {"a.krt", "/open"}}));

TEST(LigneCommande, KeepsAtMostOneHundredArguments)
{
    std::vector<std::string> mots{"/open"};
    // 150 arguments follow the verb, and only the first ArgumentsMax are kept, "0" through "99".
    for (int i = 0; i < 150; ++i)
        mots.push_back(std::to_string(i));
    const LigneCommande ligne = AnalyserLigneCommande(mots, Existe);
    ASSERT_EQ(ligne.Arguments.size(), LigneCommande::ArgumentsMax);
    EXPECT_EQ(ligne.Arguments.front(), "0");
    EXPECT_EQ(ligne.Arguments.back(), "99");
}

TEST(LigneCommande, VerbsThatOpenFilesAndExtensions)
{
    // A line built by default opens files and keeps the program's libraries.
    LigneCommande ligne;
    EXPECT_TRUE(ligne.OuvreFichiers());
    EXPECT_FALSE(ligne.SansBibliothequesProgramme());
    ligne.Verbe = "open_nokrt";
    EXPECT_TRUE(ligne.OuvreFichiers());
    EXPECT_TRUE(ligne.SansBibliothequesProgramme());
    ligne.Verbe = "print";
    EXPECT_FALSE(ligne.OuvreFichiers());

    EXPECT_TRUE(EstCheminDocument("/a/B.KrB"));
    EXPECT_FALSE(EstCheminDocument("krb"));
    // A trailing space keeps ".krb" from being taken as the extension.
    EXPECT_FALSE(EstCheminDocument("a.krb "));
    EXPECT_TRUE(EstCheminBibliotheque("lib.krt"));
    EXPECT_FALSE(EstCheminBibliotheque("lib.krb"));

    EXPECT_EQ(DossierDuChemin("/home/user/a.krb"), "/home/user");
    // A bare file name has no folder, and "\\" separates folders just as "/" does.
    EXPECT_EQ(DossierDuChemin("a.krb"), "");
    EXPECT_EQ(DossierDuChemin("C:\\cartes\\a.krb"), "C:\\cartes");
}

} // namespace
