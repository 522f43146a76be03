#pragma once

#include "support/DossierTemporaire.h"

#include <filesystem>
#include <initializer_list>

// A program folder of its own for one test, holding the files that the build
// puts beside the program (the language files and the built-in library), so
// that start-up and exit never touch the build's folder.
class DossierProgramme : public DossierTemporaire {
public:
    explicit DossierProgramme(std::initializer_list<const char*> fichiers = {"TobrikEN.LNG", "TobrikFR.LNG",
                                                                             "Tobrik.DAT"})
    {
        for (const char* nom : fichiers)
            std::filesystem::copy_file(std::filesystem::path(TOBRIK_PROGRAM_DIR) / nom, Chemin() / nom);
    }
};
