#pragma once

class QAction;
class QMenu;

// The File-menu entries that open the output and search windows. Each stays
// disabled until the window it opens exists in the program; the main window
// connects and enables the entry then.
struct LanceursFichier {
    QAction* Menu_FichierEnregistrerGIF;
    QAction* Menu_FichierEnregistrerTyponGIF;
    QAction* Menu_FichierEnregistrerHTML;
    QAction* Menu_FichierGestionnaire;
    QAction* Menu_FichierGestionnaireKRT;
    QAction* Menu_FichierImprimerTyp;
    QAction* Menu_FichierImprimerImp;
    QAction* Menu_FichierImprimerInfos;
};

// Adds the entries to the File menu before `avant` (the Quit entry).
LanceursFichier AjouterLanceursFichier(QMenu& Menu_Fichier, QAction* avant);
