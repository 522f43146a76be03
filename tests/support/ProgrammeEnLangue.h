#pragma once

#include "core/common/FichierDisque.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierProgramme.h"
#include "support/OuvreurPagesEnregistre.h"
#include "support/VolumesFixes.h"
#include "ui/editor/ApplicationTobrik.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The program built, not yet started, in a folder of its own whose settings
// are those of a first start but name the language file `langue`, with the
// services that tests replace; the help and donation commands record the
// pages they would open, and the drive lists show the root alone, whatever
// the host mounts.
struct ProgrammeEnLangue {
    explicit ProgrammeEnLangue(const char* langue)
    {
        namespace fs = std::filesystem;
        std::string reglages =
            *LireFichierEntier(fs::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "PremierDemarrage.LND");
        reglages.replace(reglages.find("TobrikFR.LNG"), 12, langue);
        EXPECT_FALSE(EcrireFichierAtomique(programme.Chemin() / "Tobrik.LND", reglages));
    }

    DossierProgramme programme;
    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    OuvreurPagesEnregistre pages;
    VolumesFixes volumes;
    ApplicationTobrik application{programme.Chemin(), boite, afficheur, nullptr, &pages, &volumes};
};
