#pragma once

#include "ui/common/SystemeDossiersLinux.h"

#include <filesystem>

class AfficheurModal;
class BoiteMessage;
class ChoixFichier;
class Imprimantes;
class OuvreurPages;
struct EtatApplication;

// What every window of the program is built with: the application state, the
// program's folder, and the message box, modal shower, file chooser, page
// opener and system folders that tests replace.
struct ServicesFenetres {
    EtatApplication& Etat;
    std::filesystem::path DossierProgramme;
    BoiteMessage& Boite;
    AfficheurModal& Afficheur;
    // The file chooser. The program's own is a window of the main window, so
    // the main window fills it in when it is given none, before it hands the
    // services on.
    ChoixFichier* Fichiers = nullptr;
    // The opener of pages and folders; the main window fills in the desktop's
    // when it is given none, as for the file chooser.
    OuvreurPages* Pages = nullptr;
    // The printers and the program's current printer; the main window fills
    // in its own when it is given none.
    Imprimantes* Impression = nullptr;
    // The system's folders and volumes, which the drive lists show.
    SystemeDossiers* Dossiers = &SystemeDossiersDuPoste();
};
