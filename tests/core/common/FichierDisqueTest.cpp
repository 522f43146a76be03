#include "core/common/FichierDisque.h"
#include "core/common/LecteurItems.h"
#include "support/EcrivainEnAttente.h"
#include "support/FichiersIllisibles.h"
#include "support/FiniSansBloquer.h"
#include "support/OuverturesSurveillees.h"
#include "support/TubeEnAlternance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// The ways a file is read: whole, its beginning, and judged by its beginning
// (the judge reading on).
struct Lecture {
    const char* cas;
    std::function<ContenuFichier(const fs::path&)> lire;
};

std::vector<Lecture> Lectures()
{
    return {
        {"whole", [](const fs::path& chemin) { return LireFichier(chemin); }},
        {"its beginning", [](const fs::path& chemin) { return LireDebutFichier(chemin, LimiteEnteteFichier); }},
        {"judged by its beginning",
         [](const fs::path& chemin) {
             return LireFichierSelonDebut(chemin, LimiteEnteteFichier, [](std::string_view, uint64_t) { return true; });
         }},
    };
}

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

    // A device that never ends is refused from what was opened, never read.
    fs::remove_all(chemin);
    fs::create_symlink("/dev/zero", chemin);
    EXPECT_EQ(LireFichier(chemin).Issue, IssueFichier::PasUnFichier);

    // A socket cannot even be opened; it is no file either.
    fs::remove(chemin);
    const int prise = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::strncpy(adresse.sun_path, chemin.c_str(), sizeof adresse.sun_path - 1);
    ASSERT_EQ(::bind(prise, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
    ::close(prise);
    EXPECT_EQ(LireFichier(chemin).Issue, IssueFichier::PasUnFichier) << "a socket";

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

// The first bytes are judged with the file's size; a file shorter than them
// is given whole without asking, and a no gives the first bytes alone.
TEST_F(FichierDisque, TheFirstBytesDecideWhetherTheRestIsRead)
{
    const fs::path chemin = dossier / "fichier";
    const struct {
        const char* cas;
        std::string octets;
        bool suite;
        std::optional<std::string> jugeSur; // nothing: the judge is not asked
        std::string lu;
    } cas[] = {
        {"empty", "", true, std::nullopt, ""},
        {"shorter than the first bytes", "abc", false, std::nullopt, "abc"},
        {"exactly as long", "abcd", false, "abcd", "abcd"},
        {"longer, the rest wanted", "abcdefg", true, "abcd", "abcdefg"},
        {"longer, the rest not wanted", "abcdefg", false, "abcd", "abcd"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        std::ofstream(chemin, std::ios::binary) << c.octets;
        std::optional<std::string> jugeSur;
        uint64_t tailleJugee = 0;
        const ContenuFichier lu = LireFichierSelonDebut(chemin, 4, [&](std::string_view debut, uint64_t taille) {
            jugeSur = std::string(debut);
            tailleJugee = taille;
            return c.suite;
        });
        EXPECT_EQ(lu.Issue, IssueFichier::Lu);
        EXPECT_EQ(lu.Octets, c.lu);
        EXPECT_EQ(jugeSur, c.jugeSur);
        if (jugeSur) {
            EXPECT_EQ(tailleJugee, c.octets.size());
        }
    }
}

// The rest of a file comes from the very opening that its first bytes came
// from: whatever the name stands for by the time they are judged is never
// read, be it a pipe (which would wait for a writer for ever), a huge file or
// another file.
TEST_F(FichierDisque, TheRestIsReadFromTheOpeningTheFirstBytesCameFrom)
{
    const fs::path chemin = dossier / "carte.krb";
    const std::string octets = "debut" + std::string(10000, 'x');
    const struct {
        const char* cas;
        std::function<void()> remplacer;
    } cas[] = {
        {"a pipe", [&] { mkfifo(chemin.c_str(), 0600); }},
        {"a huge file",
         [&] {
             std::ofstream{chemin};
             fs::resize_file(chemin, uintmax_t{256} << 20);
         }},
        {"another file", [&] { std::ofstream(chemin, std::ios::binary) << "autre"; }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        fs::remove(chemin);
        std::ofstream(chemin, std::ios::binary) << octets;
        EXPECT_TRUE(FiniSansBloquer([&] {
            const ContenuFichier lu = LireFichierSelonDebut(chemin, 5, [&](std::string_view, uint64_t) {
                fs::remove(chemin);
                c.remplacer();
                return true;
            });
            return lu.Issue == IssueFichier::Lu && lu.Octets == octets;
        }));
    }
}

// What is read is what the file holds when the read ends, whatever its size
// said when it was opened: one that grows meanwhile (by more than one read
// past that size), one that shrinks, one of the system's whose size says 0.
TEST_F(FichierDisque, AFileIsReadToItsEndWhateverItsSizeSaid)
{
    const fs::path chemin = dossier / "fichier";
    const std::string debut(100, 'd');
    const std::string ajout(200000, 'a');
    const struct {
        const char* cas;
        std::function<void()> changer;
        std::string lu;
    } cas[] = {
        {"grown", [&] { std::ofstream(chemin, std::ios::binary | std::ios::app) << ajout; }, debut + ajout},
        {"shrunk", [&] { fs::resize_file(chemin, 10); }, debut.substr(0, 10)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        std::ofstream(chemin, std::ios::binary) << debut;
        const ContenuFichier lu = LireFichierSelonDebut(chemin, 5, [&](std::string_view, uint64_t) {
            c.changer();
            return true;
        });
        EXPECT_EQ(lu.Issue, IssueFichier::Lu);
        EXPECT_EQ(lu.Octets, c.lu);
    }

    const ContenuFichier etat = LireFichier("/proc/self/status");
    EXPECT_EQ(etat.Issue, IssueFichier::Lu);
    EXPECT_TRUE(etat.Octets.starts_with("Name:")) << etat.Octets;
    EXPECT_EQ(LireDebutFichier("/proc/self/status", 3).Octets, "Nam");
}

// A name that keeps turning into a pipe never makes a read wait, and a read
// is of the file or refused, never cut: what was opened is what is judged,
// and the file is longer than the first bytes, so that a second opening for
// the rest would meet the pipe.
TEST_F(FichierDisque, ANameThatTurnsIntoAPipeNeverBlocksARead)
{
    const fs::path chemin = dossier / "carte.krb";
    const std::string contenu = "contenu" + std::string(2 * LimiteEnteteFichier, 'x');
    std::ofstream(chemin, std::ios::binary) << contenu;
    const std::vector<Lecture> lectures = Lectures();
    std::vector<std::string> attendus;
    for (const Lecture& lecture : lectures)
        attendus.push_back(lecture.lire(chemin).Octets);
    ASSERT_EQ(attendus.front(), contenu);
    const TubeEnAlternance alternance(chemin);
    if (!alternance.Possible())
        GTEST_SKIP() << SansEchangeDeNoms;
    for (size_t l = 0; l < lectures.size(); ++l) {
        SCOPED_TRACE(lectures[l].cas);
        EXPECT_TRUE(FiniSansBloquer([&] {
            for (int i = 0; i < TubeEnAlternance::Lectures; ++i) {
                const ContenuFichier lu = lectures[l].lire(chemin);
                const bool fichier = lu.Issue == IssueFichier::Lu && lu.Octets == attendus[l];
                if (!fichier && lu.Issue != IssueFichier::PasUnFichier)
                    return false;
            }
            return true;
        }));
    }
}

// Opening is itself an act on what is no plain file: it wakes a writer
// waiting on a pipe. Every read refuses the pipe from its name, and the
// writer still waits.
TEST_F(FichierDisque, APipeWithAWriterWaitingIsRefusedWithoutWakingTheWriter)
{
    for (const Lecture& lecture : Lectures()) {
        SCOPED_TRACE(lecture.cas);
        const fs::path tube = dossier / "tube.krb";
        fs::remove(tube);
        EcrivainEnAttente ecrivain(tube);
        if (!ecrivain.Possible())
            GTEST_SKIP() << SansEcrivainEnAttente;
        EXPECT_TRUE(FiniSansBloquer([&] { return lecture.lire(tube).Issue == IssueFichier::PasUnFichier; }));
        EXPECT_TRUE(ecrivain.EnAttente());
    }
}

// A device may act when it is opened (a serial port resets the board at its
// other end): every read refuses one from its name, never opening it. The
// device here is the system's endless source of zeros, made beside the test.
TEST_F(FichierDisque, ADeviceIsRefusedWithoutBeingOpened)
{
    const fs::path peripherique = dossier / "zero";
    if (::mknod(peripherique.c_str(), S_IFCHR | 0600, ::makedev(1, 5)) != 0)
        GTEST_SKIP() << "no device can be made here: root alone may, where the system lets it";
    OuverturesSurveillees ouvertures(peripherique);
    if (!ouvertures.Possible())
        GTEST_SKIP() << SansSurveillance;
    for (const Lecture& lecture : Lectures()) {
        SCOPED_TRACE(lecture.cas);
        EXPECT_EQ(lecture.lire(peripherique).Issue, IssueFichier::PasUnFichier);
        EXPECT_FALSE(ouvertures.Ouvert());
    }
}
