/*
 * Checks what the application reads from its program folder when it starts and what it writes back
 * when it closes. The first test fills a folder with the language files, Tobrik.DAT, an info file
 * and a settings file, then edits the settings to ask for the French file in lower case. It starts
 * the application, checks the loaded values, closes the main window and compares the rewritten
 * settings with the bytes OctetsReglages gives for the state. The second test turns each file the
 * start reads into a folder, one at a time, and expects the start to go on quietly with that
 * file's defaults. A recording message box and a modal displayer count every message and dialog
 * instead of showing it.
 */
#include "core/common/FichierDisque.h"
#include "core/documents/FichierReglages.h"
#include "support/AccesTobrik.h"
#include "support/AfficheurModalProgramme.h"
#include "support/BoiteMessageEnregistree.h"
#include "support/DossierProgramme.h"
#include "support/FichiersIllisibles.h"
#include "ui/editor/ApplicationTobrik.h"
#include "ui/editor/Tobrik.h"

#include <QAction>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

// The files the program keeps for itself, from one start to the next exit.
TEST(DemarrageSortie, StartReadsTheProgramFilesAndTheCloseBoxWritesTheSettings)
{
    DossierTemporaire dossier;
    // The language files and Tobrik.DAT come from the installed program; the info and settings
    // files come from test data, copied under the names the start reads.
    for (const char* nom : {"TobrikEN.LNG", "TobrikFR.LNG", "Tobrik.DAT"})
        fs::copy_file(fs::path(TOBRIK_PROGRAM_DIR) / nom, dossier.Chemin() / nom);
    fs::copy_file(fs::path(TOBRIK_TEST_DATA_DIR) / "infos" / "Defauts.DIP", dossier.Chemin() / "Tobrik.DIP");
    fs::copy_file(fs::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "Version1.LND", dossier.Chemin() / "Tobrik.LND");
    // Version1.LND names TobrikEN.LNG; ask for the French file in another case.
    std::string reglages = *LireFichierEntier(dossier.Chemin() / "Tobrik.LND");
    // 12 is the length of "TobrikEN.LNG". The folder holds "TobrikFR.LNG", so the lower-case name
    // can only load if the language file is found regardless of case.
    reglages.replace(reglages.find("TobrikEN.LNG"), 12, "tobrikfr.lng");
    // The test treats a false result from EcrireFichierAtomique as a completed write and stops
    // here otherwise.
    ASSERT_FALSE(EcrireFichierAtomique(dossier.Chemin() / "Tobrik.LND", reglages));

    BoiteMessageEnregistree boite;
    AfficheurModalProgramme afficheur;
    ApplicationTobrik application{dossier.Chemin(), boite, afficheur};
    application.Demarrer();
    Tobrik& tobrik = *application.FenetrePrincipale();

    // An empty record means no file read at start raised a message.
    EXPECT_TRUE(boite.appels.empty());
    EXPECT_EQ(application.langue.NomLangue(), "Français");
    // The second test shows where these values come from: the language comes from the settings,
    // the author from Tobrik.DIP, and ModeEspace 2 from a start without Tobrik.WSP. The next check
    // shows that such a start writes the workspace file.
    EXPECT_EQ(application.etat.Reglages.Menu_TexteT, 10);
    EXPECT_EQ(application.etat.InfosCircuit.Auteur, "Jean Dupont");
    EXPECT_EQ(application.etat.Espace.ModeEspace, 2);
    EXPECT_TRUE(fs::exists(dossier.Chemin() / "Tobrik.WSP"));
    EXPECT_EQ(tobrik.windowTitle(), "Tobrik - V3.2 Dessin de circuits imprimés et typons - Pour les électroniciens");
    EXPECT_TRUE(Controles(tobrik).Lanceurs.Menu_FichierImprimerTyp->isEnabled());

    // Closing the main window is the step that writes the settings file back.
    tobrik.close();
    EXPECT_FALSE(tobrik.isVisible());
    const std::string ecrit = *LireFichierEntier(dossier.Chemin() / "Tobrik.LND");
    // The whole file must equal the bytes OctetsReglages builds from the current state, so the
    // close writes the state and nothing more.
    EXPECT_EQ(ecrit, OctetsReglages(application.etat));
    // The saved name is the real spelling of the loaded file, not the lower-case name that was
    // read from the settings.
    EXPECT_NE(ecrit.find("\"TobrikFR.LNG\""), std::string::npos) << "the loaded file's own name";
    // Menu_TexteT's 10 is written as a line of its own, between CR-LF pairs.
    EXPECT_NE(ecrit.find("\r\n10\r\n"), std::string::npos);
}

// Each file the start-up reads, replaced by a folder, counts as missing: the
// start goes on without a word and the folder stays where it was.
TEST(DemarrageSortie, ProgramFilesReplacedByFoldersCountAsMissing)
{
    // Each row names the file turned into a folder and gives the language, workspace mode, author
    // and number of modal dialogs the start must then produce.
    const struct {
        const char* fichier;
        const char* langue;
        int16_t modeEspace;
        const char* auteur;
        int choixLangue;  // the chooser opens at a start without settings
    } cas[] = {
        {"Tobrik.LND", "English", 1, "Jean Dupont", 1},
        {"Tobrik.WSP", "Français", 2, "Jean Dupont", 0},
        {"Tobrik.DIP", "Français", 1, "", 0},
        {"TobrikFR.LNG", "English", 1, "Jean Dupont", 0},
    };
    // The rows show the fallbacks. Without settings, the chooser opens once and is hidden, which
    // leaves English. Without TobrikFR.LNG, English is used as well. Without Tobrik.DIP the author
    // is empty, and without Tobrik.WSP ModeEspace is 2 instead of the written 1.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        DossierProgramme dossier;
        fs::copy_file(fs::path(TOBRIK_TEST_DATA_DIR) / "infos" / "Defauts.DIP", dossier.Chemin() / "Tobrik.DIP");
        std::string reglages = *LireFichierEntier(fs::path(TOBRIK_TEST_DATA_DIR) / "reglages" / "Version1.LND");
        // The exact-case name is used here, so only the replaced file makes a row differ from a
        // normal start.
        reglages.replace(reglages.find("TobrikEN.LNG"), 12, "TobrikFR.LNG");
        dossier.Ecrire("Tobrik.LND", reglages);
        // This workspace file gives ModeEspace 1, which every row expects except the one where
        // this file is replaced.
        dossier.Ecrire("Tobrik.WSP", "\"TOBRIK\",\"WSP\",1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n");
        const fs::path remplace = dossier.Chemin() / c.fichier;
        // The first kind from FichiersIllisibles is created at that path; the last check of the
        // loop shows it is a folder.
        FichiersIllisibles().front().Creer(remplace);

        BoiteMessageEnregistree boite;
        AfficheurModalProgramme afficheur;
        // Any modal dialog, the language chooser among them, is dismissed by hiding it, so no
        // choice is made.
        afficheur.reponse = [](QDialog& dialogue) { dialogue.hide(); };
        ApplicationTobrik application{dossier.Chemin(), boite, afficheur};
        EXPECT_EQ(application.Demarrer(), SuiteProgramme::Continuer);

        EXPECT_TRUE(boite.appels.empty());
        // Only the row without settings opens a modal dialog.
        EXPECT_EQ(afficheur.appels, c.choixLangue);
        EXPECT_EQ(application.langue.NomLangue(), c.langue);
        EXPECT_EQ(application.etat.Espace.ModeEspace, c.modeEspace);
        EXPECT_EQ(application.etat.InfosCircuit.Auteur, c.auteur);
        EXPECT_TRUE(application.FenetrePrincipale()->isVisible());
        // The start must leave the folder in place, including at Tobrik.WSP, which a start
        // otherwise writes.
        EXPECT_TRUE(fs::is_directory(remplace));
    }
}
