#include "core/common/FichierDisque.h"
#include "support/FichiersIllisibles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class FichierDisque : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier = fs::temp_directory_path() /
                  ("tobrik-fichier-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dossier);
        fs::create_directories(dossier);
    }
    void TearDown() override { fs::remove_all(dossier); }

    size_t NombreDeFichiers() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()));
    }

    fs::path dossier;
};

} // namespace

TEST_F(FichierDisque, WritesAndReplacesWholeFiles)
{
    const fs::path cible = dossier / "carte.krb";
    const std::string octets("a\r\nb\0c\xE9", 7);
    EXPECT_FALSE(EcrireFichierAtomique(cible, octets));
    EXPECT_EQ(LireFichierEntier(cible), octets);
    EXPECT_FALSE(EcrireFichierAtomique(cible, "court"));
    EXPECT_EQ(LireFichierEntier(cible), "court");
    EXPECT_EQ(NombreDeFichiers(), 1u) << "no temporary file left behind";
}

TEST_F(FichierDisque, FailedSaveIsReportedAndKeepsThePreviousState)
{
    // A target that cannot be replaced: a folder of that name.
    const fs::path cible = dossier / "occupe.krb";
    fs::create_directories(cible / "dedans");
    EXPECT_TRUE(EcrireFichierAtomique(cible, "contenu"));
    EXPECT_TRUE(fs::is_directory(cible / "dedans"));
    EXPECT_EQ(NombreDeFichiers(), 1u);

    // A folder that does not exist.
    EXPECT_TRUE(EcrireFichierAtomique(dossier / "absent" / "x.krb", "contenu"));
    EXPECT_FALSE(fs::exists(dossier / "absent"));
}

TEST_F(FichierDisque, ReadingAMissingFileGivesNothing)
{
    EXPECT_FALSE(LireFichierEntier(dossier / "absent.krb").has_value());
    EXPECT_EQ(LireFichier(dossier / "absent.krb").Issue, IssueFichier::Absent);
}

TEST_F(FichierDisque, OnlyRegularFilesAreReadAndTheReasonIsGiven)
{
    const fs::path chemin = dossier / "carte.krb";
    for (const FichierIllisible& f : FichiersIllisibles()) {
        SCOPED_TRACE(f.cas);
        f.Creer(chemin);
        const ContenuFichier contenu = LireFichier(chemin);
        EXPECT_EQ(contenu.Issue, f.issue);
        EXPECT_TRUE(contenu.Octets.empty());
        EXPECT_FALSE(LireFichierEntier(chemin).has_value());
    }

    // A device that never ends is refused before it is opened.
    fs::remove_all(chemin);
    fs::create_symlink("/dev/zero", chemin);
    EXPECT_EQ(LireFichier(chemin).Issue, IssueFichier::PasUnFichier);

    fs::remove(chemin);
    fs::create_symlink(dossier / "absent.krb", chemin);
    EXPECT_EQ(LireFichier(chemin).Issue, IssueFichier::Absent) << "a link to nothing";

    std::ofstream(dossier / "absent.krb", std::ios::binary) << "lu";
    const ContenuFichier lu = LireFichier(chemin);
    EXPECT_EQ(lu.Issue, IssueFichier::Lu) << "a link to a file is followed";
    EXPECT_EQ(lu.Octets, "lu");
}

TEST_F(FichierDisque, AFileThatMayNotBeOpenedCannotBeRead)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root opens any file whatever its permissions; a read that fails is tested apart";
    const fs::path chemin = dossier / "ferme.krb";
    std::ofstream(chemin, std::ios::binary) << "secret";
    fs::permissions(chemin, fs::perms::none);
    EXPECT_EQ(LireFichier(chemin).Issue, IssueFichier::Illisible);
}
