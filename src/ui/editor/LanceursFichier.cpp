/*
 * Inserts eight disabled launch entries into the File menu in three groups, each followed by a
 * separator, all placed before the given action. It returns pointers to them so the caller can
 * connect and enable them later.
 */
#include "ui/editor/LanceursFichier.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace {

QAction* Lanceur(QMenu& menu, QAction* avant, const char* nom, const char* legende, const char* raccourci)
{
    // The action is parented to the menu, which then owns it.
    auto* action = new QAction(legende, &menu);
    action->setObjectName(nom);
    // An empty string means no shortcut, as for the last entry, Imprimer les informations.
    if (*raccourci)
        action->setShortcut(QKeySequence(raccourci));
    action->setEnabled(false);
    // Each entry lands just above avant and so below the ones inserted before it, which makes the
    // call order the order shown.
    menu.insertAction(avant, action);
    return action;
}

} // namespace

LanceursFichier AjouterLanceursFichier(QMenu& m, QAction* avant)
{
    LanceursFichier l;
    l.Menu_FichierEnregistrerGIF =
        Lanceur(m, avant, "Menu_FichierEnregistrerGIF", "Enregistrer l'image au format GIF...", "Ctrl+G");
    l.Menu_FichierEnregistrerTyponGIF =
        Lanceur(m, avant, "Menu_FichierEnregistrerTyponGIF", "Enregistrer les typons au format GIF...", "Ctrl+J");
    l.Menu_FichierEnregistrerHTML =
        Lanceur(m, avant, "Menu_FichierEnregistrerHTML", "Créer le dossier technique HTML...", "Ctrl+H");
    m.insertSeparator(avant);
    l.Menu_FichierGestionnaire =
        Lanceur(m, avant, "Menu_FichierGestionnaire", "Lancer le gestionnaire de fichiers...", "Ctrl+F");
    l.Menu_FichierGestionnaireKRT =
        Lanceur(m, avant, "Menu_FichierGestionnaireKRT", "Lancer le gestionnaire de fichiers KRT...", "Ctrl+M");
    m.insertSeparator(avant);
    l.Menu_FichierImprimerTyp = Lanceur(m, avant, "Menu_FichierImprimerTyp", "Imprimer typon(s)...", "Ctrl+P");
    l.Menu_FichierImprimerImp = Lanceur(m, avant, "Menu_FichierImprimerImp", "Imprimer implantation...", "Ctrl+I");
    l.Menu_FichierImprimerInfos =
        Lanceur(m, avant, "Menu_FichierImprimerInfos", "Imprimer les informations sur le circuit...", "");
    // This separator closes the last group, leaving it apart from avant.
    m.insertSeparator(avant);
    return l;
}
