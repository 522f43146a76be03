#pragma once

#include "support/OuverturesSurveillees.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

// A named pipe with a writer waiting on it: a process of its own blocked in
// opening the pipe to write, as a program that feeds a pipe waits for its
// reader. Whoever opens the pipe, even without waiting and to read nothing,
// wakes that writer; the pipe is watched, so that such an opening is known
// at once.
class EcrivainEnAttente {
public:
    explicit EcrivainEnAttente(const std::filesystem::path& tube) : surveillance_(CreerTube(tube))
    {
        if (!surveillance_.Possible())
            return;
        const pid_t parent = ::getpid();
        ecrivain_ = ::fork();
        if (ecrivain_ == 0) {
            // Ends with the test even if the test is killed.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(0);
            ::open(tube.c_str(), O_WRONLY);
            ::_exit(0);
        }
        possible_ = ecrivain_ > 0 && Endormi();
    }
    ~EcrivainEnAttente()
    {
        if (ecrivain_ > 0 && !fini_) {
            ::kill(ecrivain_, SIGKILL);
            ::waitpid(ecrivain_, nullptr, 0);
        }
    }
    EcrivainEnAttente(const EcrivainEnAttente&) = delete;
    EcrivainEnAttente& operator=(const EcrivainEnAttente&) = delete;

    // False where the pipe cannot be watched or the writer was not seen to
    // wait.
    bool Possible() const { return possible_; }

    // Whether the writer still waits: nothing has opened the pipe since it
    // was made, and the writer has not ended.
    bool EnAttente()
    {
        fini_ = fini_ || ::waitpid(ecrivain_, nullptr, WNOHANG) == ecrivain_;
        return !surveillance_.Ouvert() && !fini_;
    }

private:
    static std::filesystem::path CreerTube(const std::filesystem::path& chemin)
    {
        ::mkfifo(chemin.c_str(), 0600);
        return chemin;
    }

    // Whether the writer went to sleep, which it can only do in its opening.
    bool Endormi() const
    {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < limite) {
            std::ifstream etat("/proc/" + std::to_string(ecrivain_) + "/stat");
            std::string ligne;
            std::getline(etat, ligne);
            const size_t fin = ligne.rfind(") ");
            if (fin != std::string::npos && fin + 2 < ligne.size() && ligne[fin + 2] == 'S')
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    OuverturesSurveillees surveillance_;
    pid_t ecrivain_ = -1;
    bool possible_ = false;
    bool fini_ = false;
};

inline constexpr const char* SansEcrivainEnAttente =
    "a named pipe cannot be watched for openings here (inotify), or its writer was not seen to wait";
