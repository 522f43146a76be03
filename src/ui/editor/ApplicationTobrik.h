#pragma once

#include "core/documents/SuiteProgramme.h"
#include "core/model/EtatApplication.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class AfficheurModal;
class BoiteMessage;
class ChoixFichier;
class GardeCollage;
class OuvreurPages;
class SystemeDossiers;
class Tobrik;

// Owns what the program keeps for its whole run, the application state and
// the guard of the text boxes' pastes, and starts the main window. The
// program's folder is a parameter, so that tests run in a folder of their
// own.
class ApplicationTobrik {
public:
    // `choixFichier` answers the file questions instead of the program's own
    // chooser window, `pages` opens the pages instead of the desktop, and
    // `dossiers` tells the volumes instead of the running system, when they
    // are given.
    ApplicationTobrik(std::filesystem::path dossierProgramme, BoiteMessage& boite, AfficheurModal& afficheur,
                      ChoixFichier* choixFichier = nullptr, OuvreurPages* pages = nullptr,
                      SystemeDossiers* dossiers = nullptr);
    ~ApplicationTobrik();

    // Starts the program with the words of its command line (without the
    // program itself). Terminer when start-up must end the program (the
    // reason has been shown).
    SuiteProgramme Demarrer(const std::vector<std::string>& motsCommande = {});

    EtatApplication etat;
    Langue& langue = etat.Langue;
    bool& NomsAlias = etat.NomsAlias;

    Tobrik* FenetrePrincipale() const { return tobrik_.get(); }

private:
    std::filesystem::path dossierProgramme_;
    BoiteMessage& boite_;
    AfficheurModal& afficheur_;
    ChoixFichier* choixFichier_;
    OuvreurPages* pages_;
    SystemeDossiers* dossiers_;
    std::unique_ptr<GardeCollage> gardeCollage_;
    std::unique_ptr<Tobrik> tobrik_;
};
