#include "core/common/FichierDisque.h"
#include "support/DossierTemporaire.h"
#include "support/NomsFichiers.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder flushed to the disk, and the names it held at that moment.
struct VidangeDossier {
    fs::path Dossier;
    std::vector<std::string> Noms;
};

// What the flushes of this process do while a test watches them: no power
// cut can be staged, so the test sees which folders reach the disk and when.
struct Surveillance {
    std::vector<VidangeDossier> Vidanges;
    // As the file systems that cannot flush a folder answer.
    bool RefuserDossiers = false;
    // As a disk that fails to store a file's content answers.
    bool RefuserFichiers = false;
};

Surveillance* surveillance = nullptr;

class VidangeDossierTest : public ::testing::Test {
protected:
    VidangeDossierTest() { surveillance = &vue; }
    ~VidangeDossierTest() override { surveillance = nullptr; }

    Surveillance vue;
    DossierTemporaire dossier;
};

} // namespace

// Every flush of the program, the core's included, comes through here while
// the test binary runs; outside a test it only passes the call on.
extern "C" int fsync(int descripteur)
{
    static const auto systeme = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat etat {};
    if (surveillance && ::fstat(descripteur, &etat) == 0 && S_ISDIR(etat.st_mode)) {
        const fs::path dossier = fs::read_symlink("/proc/self/fd/" + std::to_string(descripteur));
        surveillance->Vidanges.push_back({dossier, NomsFichiers(dossier)});
        if (surveillance->RefuserDossiers) {
            errno = EINVAL;
            return -1;
        }
    }
    if (surveillance && surveillance->RefuserFichiers && ::fstat(descripteur, &etat) == 0 && S_ISREG(etat.st_mode)) {
        errno = EIO;
        return -1;
    }
    return systeme(descripteur);
}

TEST_F(VidangeDossierTest, TheFolderReachesTheDiskOnceTheNewFileIsInPlace)
{
    const fs::path cible = dossier.Ecrire("carte.krb", "ancien");
    ASSERT_FALSE(EcrireFichierAtomique(cible, "nouveau"));
    ASSERT_EQ(vue.Vidanges.size(), 1u);
    EXPECT_EQ(vue.Vidanges[0].Dossier, dossier.Chemin());
    EXPECT_EQ(vue.Vidanges[0].Noms, std::vector<std::string>{"carte.krb"}) << "after the rename, the temporary gone";

    // A new file in a folder reached through a link: the folder it lives in.
    fs::create_directory(dossier.Chemin() / "reel");
    fs::create_directory_symlink("reel", dossier.Chemin() / "lien");
    vue.Vidanges.clear();
    ASSERT_FALSE(EcrireFichierAtomique(dossier.Chemin() / "lien" / "neuve.krb", "neuve"));
    ASSERT_EQ(vue.Vidanges.size(), 1u);
    EXPECT_EQ(vue.Vidanges[0].Dossier, dossier.Chemin() / "reel");
    EXPECT_EQ(vue.Vidanges[0].Noms, std::vector<std::string>{"neuve.krb"});
}

TEST_F(VidangeDossierTest, AFolderThatCannotBeFlushedMakesNoFailedSave)
{
    vue.RefuserDossiers = true;
    const fs::path cible = dossier.Ecrire("carte.krb", "ancien");
    EXPECT_FALSE(EcrireFichierAtomique(cible, "nouveau"));
    EXPECT_EQ(vue.Vidanges.size(), 1u);
    EXPECT_EQ(LireFichierEntier(cible), "nouveau");
    EXPECT_EQ(NomsFichiers(dossier.Chemin()), std::vector<std::string>{"carte.krb"});
}

TEST_F(VidangeDossierTest, ATemporaryThatCannotBeFlushedToDiskReplacesNothing)
{
    vue.RefuserFichiers = true;
    const fs::path cible = dossier.Ecrire("carte.krb", "ancien");
    EXPECT_EQ(EcrireFichierAtomique(cible, "nouveau"), std::errc::io_error);
    EXPECT_EQ(LireFichierEntier(cible), "ancien");
    EXPECT_TRUE(vue.Vidanges.empty()) << "nothing renamed, so no folder to flush";
    EXPECT_EQ(NomsFichiers(dossier.Chemin()), std::vector<std::string>{"carte.krb"});
}
