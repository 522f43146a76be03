#pragma once

#include "core/model/EtatApplication.h"

#include <filesystem>
#include <memory>

class AfficheurModal;
class BoiteMessage;
class Tobrik;

// Owns what the program keeps for its whole run, the application state, and
// starts the main window.
class ApplicationTobrik {
public:
    ApplicationTobrik(std::filesystem::path dossierProgramme, BoiteMessage& boite, AfficheurModal& afficheur);
    ~ApplicationTobrik();

    // Reads the workspace and settings files, loads the language the settings
    // name (English without them), reads the circuit-information defaults,
    // then opens the main window. A language file that cannot be read is
    // reported once; the program then runs on its built-in French captions.
    void Demarrer();

    EtatApplication etat;
    Langue& langue = etat.Langue;
    bool& NomsAlias = etat.NomsAlias;

    Tobrik* FenetrePrincipale() const { return tobrik_.get(); }

private:
    std::filesystem::path dossierProgramme_;
    BoiteMessage& boite_;
    AfficheurModal& afficheur_;
    std::unique_ptr<Tobrik> tobrik_;
};
