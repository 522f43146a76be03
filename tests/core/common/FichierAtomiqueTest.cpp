#include "core/common/EcrireDescripteur.h"
#include "core/common/FichierAtomique.h"
#include "core/common/FichierDisque.h"
#include "core/common/NomTemporaire.h"
#include "support/DossierTemporaire.h"
#include "support/NomsFichiers.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The temporary of `cible` that this process writes.
fs::path TemporaireDe(const fs::path& cible)
{
    return cible.parent_path() / NomTemporaire(cible.filename().string(), static_cast<long>(::getpid()));
}

// A signal whose handler does nothing and does not ask the system to restart
// the call it interrupts, as a handler of another library may be installed.
class SignalSansReprise {
public:
    SignalSansReprise()
    {
        struct sigaction action{};
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGUSR1, &action, &avant_);
    }
    ~SignalSansReprise() { ::sigaction(SIGUSR1, &avant_, nullptr); }
    SignalSansReprise(const SignalSansReprise&) = delete;
    SignalSansReprise& operator=(const SignalSansReprise&) = delete;

private:
    struct sigaction avant_{};
};

} // namespace

// A write that a signal interrupts before it wrote anything is made again:
// the whole content arrives, in order. A pipe stands for the file here, so
// that the write waits for its reader, which signals the writer while the
// pipe is full.
TEST(FichierAtomique, AWriteInterruptedByASignalIsMadeAgain)
{
    int tube[2];
    ASSERT_EQ(::pipe2(tube, O_CLOEXEC), 0);
    SignalSansReprise signal;
    const pthread_t ecrivain = ::pthread_self();
    std::string lu;
    int signales = 0;
    std::thread lecteur([&] {
        const int capacite = ::fcntl(tube[0], F_GETPIPE_SZ);
        int enAttente = 0;
        for (const auto fin = std::chrono::steady_clock::now() + 10s;
             ::ioctl(tube[0], FIONREAD, &enAttente) == 0 && enAttente < capacite &&
             std::chrono::steady_clock::now() < fin;)
            std::this_thread::sleep_for(1ms);
        for (; signales < 5; ++signales) {
            ::pthread_kill(ecrivain, SIGUSR1);
            std::this_thread::sleep_for(10ms);
        }
        std::vector<char> tampon(1 << 16);
        for (ssize_t n; (n = ::read(tube[0], tampon.data(), tampon.size())) > 0;)
            lu.append(tampon.data(), static_cast<size_t>(n));
        ::close(tube[0]);
    });
    std::string contenu(1 << 18, '\0');
    for (size_t i = 0; i < contenu.size(); ++i)
        contenu[i] = static_cast<char>(i * 7 / 3);
    const std::error_code erreur = EcrireDescripteur(tube[1], contenu.data(), contenu.size());
    ::close(tube[1]);  // the reader sees the end
    lecteur.join();
    EXPECT_EQ(signales, 5);
    EXPECT_FALSE(erreur) << erreur.message();
    EXPECT_EQ(lu.size(), contenu.size());
    EXPECT_TRUE(lu == contenu) << "in order, nothing twice";
}

// The system may report a failed write only when the file is closed (a file
// system that stores late, over a network or under a quota): then nothing
// replaces the target. The descriptor closed behind the writer's back makes
// its own flush and close fail.
TEST(FichierAtomique, AFailedCloseReplacesNothing)
{
    DossierTemporaire dossier;
    const fs::path cible = dossier.Ecrire("carte.krb", "ancien");
    FichierAtomique fichier(cible);
    ASSERT_TRUE(fichier.Ouvert());
    // As large as the writer's buffer: written at once, so that only the
    // close is left to do.
    const std::string contenu(1 << 16, 'n');
    ASSERT_TRUE(fichier.Ecrire(contenu.data(), contenu.size()));
    int fermes = 0;
    for (const auto& entree : fs::directory_iterator("/proc/self/fd")) {
        std::error_code erreur;
        if (fs::read_symlink(entree.path(), erreur) == TemporaireDe(cible)) {
            ::close(std::stoi(entree.path().filename().string()));
            ++fermes;
        }
    }
    ASSERT_EQ(fermes, 1);
    EXPECT_FALSE(fichier.Valider());
    EXPECT_EQ(fichier.Erreur(), std::errc::bad_file_descriptor);
    EXPECT_TRUE(LireFichierEntier(cible) == "ancien") << "the target as it was";
    EXPECT_EQ(NomsFichiers(dossier.Chemin()), std::vector<std::string>{"carte.krb"});
}
