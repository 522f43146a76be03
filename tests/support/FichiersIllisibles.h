#pragma once

#include "core/common/FichierDisque.h"

#include <sys/stat.h>

#include <filesystem>
#include <vector>

// What may stand where a reader expects a file and cannot be read: a folder,
// a named pipe (opening it would wait for a writer for ever) and a file whose
// reading fails. Permissions do not bind root, who runs the tests in CI, so
// the last is a link to this process's own memory, which the system refuses
// to read at its start with an input/output error, whoever asks.
struct FichierIllisible {
    enum class Sorte { Dossier, Tube, LectureEnEchec };

    Sorte sorte;
    const char* cas;
    IssueFichier issue;
    // The message key that the readers of files the user chose show for it.
    const char* cle;

    // Puts this kind of thing at `chemin`, replacing whatever stood there.
    void Creer(const std::filesystem::path& chemin) const
    {
        std::filesystem::remove_all(chemin);
        switch (sorte) {
        case Sorte::Dossier:
            std::filesystem::create_directories(chemin / "dedans");
            break;
        case Sorte::Tube:
            mkfifo(chemin.c_str(), 0600);
            break;
        case Sorte::LectureEnEchec:
            std::filesystem::create_symlink("/proc/self/mem", chemin);
            break;
        }
    }
};

inline std::vector<FichierIllisible> FichiersIllisibles()
{
    using S = FichierIllisible::Sorte;
    return {{S::Dossier, "a folder", IssueFichier::PasUnFichier, "PasUnFichierMsg"},
            {S::Tube, "a named pipe", IssueFichier::PasUnFichier, "PasUnFichierMsg"},
            {S::LectureEnEchec, "a file whose reading fails", IssueFichier::Illisible, "LectureImpossibleMsg"}};
}
