// Turns a folder of readable language sources into the .LNG file the program
// reads: lnggen SOURCE_FOLDER OUTPUT_FILE. A fault in a source stops the build
// with its file and line.
#include "EcrireFichierLangue.h"
#include "SourceLangue.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Written beside the target and renamed over it, so that a failed run never
// leaves a half-written file that the build would take as up to date.
bool Ecrire(const fs::path& cible, const std::string& octets)
{
    fs::path temporaire = cible;
    temporaire += ".tmp";
    {
        std::ofstream fichier(temporaire, std::ios::binary | std::ios::trunc);
        fichier.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        fichier.flush();
        if (!fichier)
            return false;
    }
    std::error_code erreur;
    fs::rename(temporaire, cible, erreur);
    return !erreur;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: lnggen SOURCE_FOLDER OUTPUT_FILE\n");
        return 2;
    }
    try {
        const SourceLangue langue = LireSourceLangue(argv[1]);
        if (!Ecrire(argv[2], OctetsFichierLangue(langue))) {
            std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
            return 1;
        }
    } catch (const ErreurSource& erreur) {
        std::fprintf(stderr, "%s\n", erreur.what());
        return 1;
    } catch (const fs::filesystem_error& erreur) {
        std::fprintf(stderr, "%s\n", erreur.what());
        return 1;
    }
    return 0;
}
