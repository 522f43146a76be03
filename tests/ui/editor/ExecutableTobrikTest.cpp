#include "support/DossierTemporaire.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The executable itself, as a user starts it: installed in a folder of its
// own whose name is not UTF-8 ("été" in Latin-1 bytes), started from another
// folder, without display, with a file-size limit when one is given.
class ExecutableTobrik {
public:
    ExecutableTobrik(const fs::path& programme, const fs::path& courant, std::optional<rlim_t> limiteFichiers)
    {
        std::vector<std::string> environnement{"QT_QPA_PLATFORM=offscreen"};
        for (char** variable = environ; *variable; ++variable)
            if (!std::string_view(*variable).starts_with("QT_QPA_PLATFORM="))
                environnement.emplace_back(*variable);
        std::vector<char*> envp;
        for (std::string& variable : environnement)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        const std::string executable = (programme / "tobrik").native();
        char* const argv[] = {const_cast<char*>(executable.c_str()), nullptr};
        const int muet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        pid_ = ::fork();
        if (pid_ == 0) {
            // Only calls that are safe between fork and exec in a process with threads.
            ::dup2(muet, STDOUT_FILENO);
            ::dup2(muet, STDERR_FILENO);
            // An ignored or blocked signal stays so across exec: the program
            // gets SIGXFSZ as a user's shell would give it, whatever the test
            // runner does with it.
            ::signal(SIGXFSZ, SIG_DFL);
            sigset_t fichierTropGrand;
            ::sigemptyset(&fichierTropGrand);
            ::sigaddset(&fichierTropGrand, SIGXFSZ);
            ::sigprocmask(SIG_UNBLOCK, &fichierTropGrand, nullptr);
            if (limiteFichiers) {
                const rlimit limite{*limiteFichiers, *limiteFichiers};
                ::setrlimit(RLIMIT_FSIZE, &limite);
            }
            if (::chdir(courant.c_str()) == 0)
                ::execve(executable.c_str(), argv, envp.data());
            ::_exit(127);
        }
        ::close(muet);
    }
    ~ExecutableTobrik()
    {
        if (EnMarche()) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // False once the program has ended; `fin` then tells how (waitpid's status).
    bool EnMarche()
    {
        if (fini_)
            return false;
        if (::waitpid(pid_, &fin, WNOHANG) == pid_)
            fini_ = true;
        return !fini_;
    }

    int fin = 0;

private:
    pid_t pid_ = -1;
    bool fini_ = false;
};

std::string Issue(int fin)
{
    if (WIFSIGNALED(fin))
        return "ended by signal " + std::to_string(WTERMSIG(fin));
    return "ended with code " + std::to_string(WEXITSTATUS(fin));
}

bool TemporaireDansDossier(const fs::path& dossier)
{
    for (const fs::directory_entry& entree : fs::directory_iterator(dossier))
        if (entree.path().filename().native().starts_with(".Tobrik.WSP."))
            return true;
    return false;
}

// Waits, the program running, until `condition` holds; a program that ends
// first fails the test with how it ended.
template <typename Condition>
void AttendreEnMarche(ExecutableTobrik& tobrik, Condition condition)
{
    for (auto limite = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < limite;) {
        ASSERT_TRUE(tobrik.EnMarche()) << Issue(tobrik.fin);
        if (condition())
            return;
        std::this_thread::sleep_for(20ms);
    }
    FAIL() << "the program did not get there in 60 s";
}

class ExecutableTobrikTest : public ::testing::Test {
protected:
    ExecutableTobrikTest()
    {
        fs::create_directory(programme);
        fs::create_directory(courant);
        for (const char* nom : {"tobrik", "TobrikEN.LNG", "TobrikFR.LNG", "Tobrik.DAT", "Operateur.ini"})
            fs::copy_file(fs::path(TOBRIK_PROGRAM_DIR) / nom, programme / nom);
    }

    DossierTemporaire dossier;
    const fs::path programme = dossier.Chemin() / "\xE9t\xE9";
    const fs::path courant = dossier.Chemin() / "ailleurs";
};

} // namespace

// The first start writes the workspace file into the program's folder,
// reached by its bytes, not into the folder it was started from.
TEST_F(ExecutableTobrikTest, TheProgramsFilesAreThoseOfItsOwnFolderWhateverItsName)
{
    ExecutableTobrik tobrik(programme, courant, std::nullopt);
    AttendreEnMarche(tobrik, [&] { return fs::exists(programme / "Tobrik.WSP"); });
    EXPECT_TRUE(fs::is_empty(courant));
}

// Under a file-size limit the first write past it fails instead of ending the
// program: the workspace file is not written, no temporary is left, and the
// program goes on.
TEST_F(ExecutableTobrikTest, AFileSizeLimitFailsTheWriteAndTheProgramGoesOn)
{
    const auto avant = fs::last_write_time(programme);
    ExecutableTobrik tobrik(programme, courant, rlim_t{0});
    // The temporary file made and removed again changes the folder.
    AttendreEnMarche(tobrik, [&] { return fs::last_write_time(programme) != avant && !TemporaireDansDossier(programme); });
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(tobrik.EnMarche()) << Issue(tobrik.fin);
    EXPECT_FALSE(fs::exists(programme / "Tobrik.WSP"));
    EXPECT_FALSE(TemporaireDansDossier(programme));
}
