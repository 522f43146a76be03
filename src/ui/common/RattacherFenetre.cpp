/*
 * Links a window to its owner's top-level window through the system window's transient parent.
 * RattacherModal takes the active window as the owner before handing the window to
 * ModalNonReductible.
 */
#include "ui/common/RattacherFenetre.h"

#include "ui/common/ModalNonReductible.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

void RattacherFenetre(QWidget& fenetre, const QWidget* proprietaire)
{
    if (!proprietaire || !fenetre.isWindow())
        return;
    const QWidget* cadre = proprietaire->window();
    if (cadre == &fenetre || !cadre->windowHandle())
        return;
    // Creates the native window so that windowHandle below is not null.
    fenetre.winId();
    QWindow* fenetreSysteme = fenetre.windowHandle();
    // An owner that belongs to the window itself would close a loop.
    for (const QWindow* ancetre = cadre->windowHandle(); ancetre; ancetre = ancetre->transientParent())
        if (ancetre == fenetreSysteme)
            return;
    fenetreSysteme->setTransientParent(cadre->windowHandle());
}

void RattacherModal(QWidget& fenetre)
{
    RattacherFenetre(fenetre, QApplication::activeWindow());
    ModalNonReductible::Garder(fenetre);
}
