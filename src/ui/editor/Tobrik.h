#pragma once

#include "ui/editor/LanceursFichier.h"
#include "ui/editor/SortieTobrik.h"
#include "ui/language/ChoixLangue.h"

#include <QMainWindow>

#include <filesystem>

class AfficheurModal;
class BoiteMessage;
class Langue;
class QAction;
class QMenu;
struct EtatApplication;

// The main window, the board editor. For now it holds its File and Language
// menus; the language and the NomsAlias flag belong to the application object
// and are reached by reference.
class Tobrik : public QMainWindow {
    Q_OBJECT
public:
    Tobrik(EtatApplication& etat, const std::filesystem::path& dossierProgramme, BoiteMessage& boite,
           AfficheurModal& afficheur);

    QMenu* Menu_Fichier;
    QAction* Menu_FichierQuitter;
    QMenu* Menu_Langue;
    QAction* Menu_LangueChanger;
    LanceursFichier Lanceurs;

    // The exit, for File > Quitter and the close box; the window stays when
    // it is refused.
    void QuitterTobrik();

    void Menu_FichierQuitter_Click();
    void Menu_LangueChanger_Click();

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    Langue& langue_;
    bool& nomsAlias_;
    BoiteMessage& boite_;
    ChoixLangue choixLangue_;
    SortieTobrik sortie_;
};
