#pragma once

#include <filesystem>
#include <memory>
#include <string>

class AfficheurModal;
class Langue;
class LNG_Choix;
class QWidget;

enum class ResultatChoixLangue {
    Inchangee, // cancelled, closed, or OK with no entry selected
    Chargee,   // the chosen file is loaded and the open windows retranslated
    Illisible, // the chosen file could not be loaded; the language is unchanged
};

// Lets the user choose among the language files of the program's folder and
// loads the one chosen. The chooser window is created at the first use and
// kept, hidden, between uses.
class ChoixLangue {
public:
    ChoixLangue(Langue& langue, std::filesystem::path dossierProgramme, AfficheurModal& afficheur,
                QWidget* parent = nullptr);
    ~ChoixLangue();

    // Offers the files whose first item equals `signature`.
    ResultatChoixLangue ChoisirLangue(const std::string& signature);

    // The chooser window, once it has been used.
    LNG_Choix* Fenetre() const { return choix_.get(); }

private:
    Langue& langue_;
    std::filesystem::path dossierProgramme_;
    AfficheurModal& afficheur_;
    QWidget* parent_;
    std::unique_ptr<LNG_Choix> choix_;
};
