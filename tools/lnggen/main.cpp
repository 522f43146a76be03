// Turns a folder of readable language sources into the .LNG file the program
// reads: lnggen SOURCE_FOLDER OUTPUT_FILE. A fault in a source stops the build
// with its file and line.
#include "EcrireFichierLangue.h"
#include "SourceLangue.h"

#include "core/common/FichierDisque.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: lnggen SOURCE_FOLDER OUTPUT_FILE\n");
        return 2;
    }
    try {
        const SourceLangue langue = LireSourceLangue(argv[1]);
        // Atomic, so that a failed run never leaves a half-written file that
        // the build would take as up to date.
        if (const std::error_code erreur = EcrireFichierAtomique(argv[2], OctetsFichierLangue(langue))) {
            std::fprintf(stderr, "%s: cannot be written: %s\n", argv[2], erreur.message().c_str());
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
