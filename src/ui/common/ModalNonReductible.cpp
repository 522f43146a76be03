#include "ui/common/ModalNonReductible.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

#include <vector>

void ModalNonReductible::Garder(QWidget& fenetre)
{
    if (!fenetre.findChild<ModalNonReductible*>(QString(), Qt::FindDirectChildrenOnly))
        new ModalNonReductible(fenetre);
}

ModalNonReductible::ModalNonReductible(QWidget& fenetre) : QObject(&fenetre), fenetre_(fenetre)
{
    fenetre.installEventFilter(this);
}

bool ModalNonReductible::eventFilter(QObject* objet, QEvent* evenement)
{
    // The window manager may minimise the owners just after the window:
    // they are shown again on the next turn of the event loop, once Qt has
    // heard of all of them.
    if (evenement->type() == QEvent::WindowStateChange && !prevu_ && fenetre_.isModal() && fenetre_.isMinimized()) {
        prevu_ = true;
        QMetaObject::invokeMethod(this, &ModalNonReductible::Retablir, Qt::QueuedConnection);
    }
    return QObject::eventFilter(objet, evenement);
}

void ModalNonReductible::Retablir()
{
    prevu_ = false;
    if (!fenetre_.isVisible() || !fenetre_.isModal() || !fenetre_.isMinimized())
        return;
    // The owners as the window system knows them (the owner may not be the
    // parent widget), the farthest first, so that each window comes back
    // above the one that owns it; a maximised owner stays maximised.
    std::vector<QWidget*> fenetres{&fenetre_};
    for (const QWindow* proprietaire = fenetre_.windowHandle()->transientParent(); proprietaire;
         proprietaire = proprietaire->transientParent())
        if (QWidget* widget = QWidget::find(proprietaire->winId()))
            fenetres.insert(fenetres.begin(), widget);
    for (QWidget* fenetre : fenetres)
        if (fenetre->isVisible() && fenetre->isMinimized())
            fenetre->setWindowState(fenetre->windowState() & ~Qt::WindowMinimized);
    fenetre_.raise();
    fenetre_.activateWindow();
}
