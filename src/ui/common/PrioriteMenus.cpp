#include "ui/common/PrioriteMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

PrioriteMenus::PrioriteMenus(QWidget& fenetre) : QObject(&fenetre), fenetre_(fenetre)
{
    // A box takes a key for itself by accepting the override event that Qt
    // sends it before any shortcut runs, so the event must be met before the
    // box sees it, whichever control of the window has the focus.
    QCoreApplication::instance()->installEventFilter(this);
}

void PrioriteMenus::Installer(QWidget& fenetre) { new PrioriteMenus(fenetre); }

bool PrioriteMenus::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::ShortcutOverride)
        return false;
    const auto* controle = qobject_cast<const QWidget*>(objet);
    if (!controle || controle->window() != &fenetre_)
        return false;
    const QKeySequence touche(static_cast<const QKeyEvent*>(evenement)->keyCombination());
    for (const QAction* action : fenetre_.findChildren<QAction*>())
        if (action->shortcuts().contains(touche)) {
            // Not taken by the box: the shortcut runs, or, for a disabled
            // entry, the key comes to the box as an ordinary key.
            evenement->ignore();
            return true;
        }
    return false;
}
