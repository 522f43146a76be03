/*
 * Tests ParcoursRecherche, a recursive search for a name pattern, over real temporary folders seen
 * through SystemeDossiersLinux. Matching ignores case. Every file of a folder is reported before
 * any file of its subfolders. Hidden names are skipped and links to folders are not followed. A
 * folder reached from several starting points is walked only once, and kernel file systems,
 * missing starts and unreadable folders give nothing. The fixture builds the tree and collects
 * each reported path relative to it.
 */
#include "core/common/ParcoursRecherche.h"
#include "support/DossierTemporaire.h"
#include "ui/common/SystemeDossiersLinux.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class ParcoursRechercheTest : public ::testing::Test {
protected:
    // Each file holds "x"; only its name matters to the search.
    void Fichier(const std::string& nom) { arbre.Ecrire(nom, "x"); }
    void Dossier(const std::string& nom) { fs::create_directories(arbre.Chemin() / nom); }

    // The paths examined, relative to the tree.
    std::vector<std::string> Parcourir(const std::vector<fs::path>& departs, const std::string& motif = "*.krb")
    {
        std::vector<std::string> vus;
        // Each match is stored relative to the tree with forward slashes, so expectations are
        // plain strings such as "a/b/profond.krb".
        ParcoursRecherche parcours(motif, systeme, [&](const fs::path& chemin) {
            vus.push_back(chemin.lexically_relative(arbre.Chemin()).generic_string());
        });
        // One ParcoursRecherche serves every start, so what it remembers between RechFile calls
        // decides the once-only walk checked in the second test.
        for (const fs::path& depart : departs)
            parcours.RechFile(depart);
        return vus;
    }

    static size_t Rang(const std::vector<std::string>& vus, const std::string& nom)
    {
        // An absent name gives vus.size(), which ranks it after every name that was found.
        return static_cast<size_t>(std::find(vus.begin(), vus.end(), nom) - vus.begin());
    }

    DossierTemporaire arbre;
    // A second temporary folder outside the tree, used as the target of links that must not be
    // followed.
    DossierTemporaire dehors;
    SystemeDossiersLinux systeme;
};

TEST_F(ParcoursRechercheTest, AFolderIsListedWholeBeforeItsSubFoldersAndHiddenNamesAreLeftOut)
{
    Dossier("a/b");
    Dossier("c");
    Dossier(".cache");
    // Y.KRB and x.Krb test case-insensitive matching. ".cache" and ".cache.krb" are hidden names.
    // "krb", "notes.txt" and "a/faux.krb.txt" do not end in ".krb".
    for (const char* nom : {"a/b/profond.krb", "a/un.krb", "z.krb", "Y.KRB", "x.Krb", "c/deux.krb", ".cache/cache.krb",
                            ".cache.krb", "notes.txt", "krb", "a/faux.krb.txt"})
        Fichier(nom);
    // A folder whose name matches the pattern must not be reported as a file.
    Dossier("dossier.krb");

    // The trailing "/" checks that a start ending in a separator gives the same walk.
    const std::vector<std::string> vus = Parcourir({arbre.Chemin() / ""});
    std::vector<std::string> tries = vus;
    std::sort(tries.begin(), tries.end());
    EXPECT_EQ(tries, (std::vector<std::string>{"Y.KRB", "a/b/profond.krb", "a/un.krb", "c/deux.krb", "x.Krb", "z.krb"}));
    // Every file at the root comes before any file found in a subfolder.
    for (const char* racine : {"Y.KRB", "x.Krb", "z.krb"})
        for (const char* dessous : {"a/un.krb", "a/b/profond.krb", "c/deux.krb"})
            EXPECT_LT(Rang(vus, racine), Rang(vus, dessous)) << racine << " before " << dessous;
    EXPECT_LT(Rang(vus, "a/un.krb"), Rang(vus, "a/b/profond.krb"));

    EXPECT_EQ(Parcourir({arbre.Chemin()}, "*.KRT"), std::vector<std::string>{});
}

TEST_F(ParcoursRechercheTest, LinksToFoldersAreNotFollowedAndAFolderIsWalkedOnce)
{
    Dossier("sous");
    Fichier("sous/dedans.krb");
    Fichier("lien.krb.cible");
    dehors.Ecrire("dehors.krb", "x");
    // This link points back at the root: following it would walk the tree again inside itself.
    fs::create_directory_symlink(arbre.Chemin(), arbre.Chemin() / "sous" / "boucle");
    fs::create_directory_symlink(arbre.Chemin() / "sous", arbre.Chemin() / "retour");
    fs::create_directory_symlink(dehors.Chemin(), arbre.Chemin() / "ailleurs");
    // A link to a file is a file.
    fs::create_symlink(arbre.Chemin() / "lien.krb.cible", arbre.Chemin() / "lien.krb");

    std::vector<std::string> vus = Parcourir({arbre.Chemin()});
    std::sort(vus.begin(), vus.end());
    // Neither "dehors.krb" through "ailleurs" nor a second "dedans.krb" through "retour" or
    // "boucle" appears.
    EXPECT_EQ(vus, (std::vector<std::string>{"lien.krb", "sous/dedans.krb"}));

    // Two drives naming one folder, through another path to it: once.
    const fs::path autreNom = dehors.Chemin() / "meme-dossier";
    fs::create_directory_symlink(arbre.Chemin(), autreNom);
    // The second start is a link to the first and the third lies inside it, so only the same two
    // files are reported.
    vus = Parcourir({arbre.Chemin(), autreNom, arbre.Chemin() / "sous"});
    EXPECT_EQ(vus.size(), 2u);
}

TEST_F(ParcoursRechercheTest, KernelFileSystemsAndMissingFoldersGiveNothing)
{
    // Even with "*", which matches every name, these roots give no result.
    for (const char* systemeNoyau : {"/proc", "/proc/self", "/sys"})
        EXPECT_TRUE(Parcourir({systemeNoyau}, "*").empty()) << systemeNoyau;
    EXPECT_TRUE(Parcourir({arbre.Chemin() / "absent"}).empty());
    Fichier("fichier.krb");
    EXPECT_TRUE(Parcourir({arbre.Chemin() / "fichier.krb"}).empty()) << "a file is no folder to walk";
}

TEST_F(ParcoursRechercheTest, AFolderThatCannotBeReadIsPassedOver)
{
    // Root can read a folder whatever its permissions, so the test could not fail as intended.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    Dossier("ferme");
    Dossier("ouvert");
    Fichier("ferme/cache.krb");
    Fichier("ouvert/vu.krb");
    fs::permissions(arbre.Chemin() / "ferme", fs::perms::none);
    const std::vector<std::string> vus = Parcourir({arbre.Chemin()});
    // Permissions are restored before the checks, so the temporary folder can still be removed if
    // an expectation fails.
    fs::permissions(arbre.Chemin() / "ferme", fs::perms::owner_all);
    EXPECT_EQ(vus, std::vector<std::string>{"ouvert/vu.krb"});
}

} // namespace
