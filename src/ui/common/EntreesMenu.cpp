/*
 * Builds menu entries: Entree adds the captioned action, names it and sets any shortcut, and Coche
 * and EnAttente build on it to make the entry checkable or disabled.
 */
#include "ui/common/EntreesMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

QAction* Entree(QMenu& menu, const QString& nom, const QString& legende, const char* raccourci)
{
    QAction* action = menu.addAction(legende);
    action->setObjectName(nom);
    // An empty shortcut string, the default, leaves the entry without a shortcut.
    if (*raccourci)
        action->setShortcut(QKeySequence(raccourci));
    return action;
}

QAction* Coche(QMenu& menu, const QString& nom, const QString& legende, const char* raccourci)
{
    QAction* action = Entree(menu, nom, legende, raccourci);
    action->setCheckable(true);
    return action;
}

QAction* EnAttente(QMenu& menu, const QString& nom, const QString& legende, const char* raccourci)
{
    QAction* action = Entree(menu, nom, legende, raccourci);
    action->setEnabled(false);
    return action;
}
