#pragma once

#include "support/OuverturesSurveillees.h"
#include "support/ProcessusLie.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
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
        ecrivain_.emplace([&tube] { ::open(tube.c_str(), O_WRONLY); });
        possible_ = ecrivain_->Lance() && Endormi();
    }
    EcrivainEnAttente(const EcrivainEnAttente&) = delete;
    EcrivainEnAttente& operator=(const EcrivainEnAttente&) = delete;

    // False where the pipe cannot be watched or the writer was not seen to
    // wait.
    bool Possible() const { return possible_; }

    // Whether the writer still waits: nothing has opened the pipe since it
    // was made, and the writer has not ended.
    bool EnAttente() { return possible_ && !surveillance_.Ouvert() && !ecrivain_->Fini(); }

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
            std::ifstream etat("/proc/" + std::to_string(ecrivain_->Numero()) + "/stat");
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
    std::optional<ProcessusLie> ecrivain_;
    bool possible_ = false;
};

inline constexpr const char* SansEcrivainEnAttente =
    "a named pipe cannot be watched for openings here (inotify), or its writer was not seen to wait";
