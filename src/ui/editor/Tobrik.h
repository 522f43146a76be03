#pragma once

#include "ui/language/ChoixLangue.h"

#include <QMainWindow>

#include <filesystem>

class AfficheurModal;
class BoiteMessage;
class Langue;
class QAction;
class QMenu;

// The main window, the board editor. For now it holds its File and Language
// menus; the language and the NomsAlias flag belong to the application object
// and are reached by reference.
class Tobrik : public QMainWindow {
    Q_OBJECT
public:
    Tobrik(Langue& langue, bool& nomsAlias, const std::filesystem::path& dossierProgramme, BoiteMessage& boite,
           AfficheurModal& afficheur);

    QMenu* Menu_Fichier;
    QAction* Menu_FichierQuitter;
    QMenu* Menu_Langue;
    QAction* Menu_LangueChanger;

    void Menu_FichierQuitter_Click();
    void Menu_LangueChanger_Click();

private:
    Langue& langue_;
    bool& nomsAlias_;
    BoiteMessage& boite_;
    ChoixLangue choixLangue_;
};
