#pragma once

#include "core/language/Langue.h"

#include <filesystem>
#include <memory>

class AfficheurModal;
class BoiteMessage;
class Tobrik;

// Owns what the program keeps for its whole run (for now the language and
// the NomsAlias flag) and starts the main window.
class ApplicationTobrik {
public:
    ApplicationTobrik(std::filesystem::path dossierProgramme, BoiteMessage& boite, AfficheurModal& afficheur);
    ~ApplicationTobrik();

    // Loads the language of the program's folder, then opens the main window.
    // A language file that cannot be read is reported once; the program then
    // runs on its built-in French captions.
    void Demarrer();

    Langue langue;
    bool NomsAlias = true;

    Tobrik* FenetrePrincipale() const { return tobrik_.get(); }

private:
    std::filesystem::path dossierProgramme_;
    BoiteMessage& boite_;
    AfficheurModal& afficheur_;
    std::unique_ptr<Tobrik> tobrik_;
};
