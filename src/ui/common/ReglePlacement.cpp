/*
 * Keeps one placing rule per window as a child object that also filters the window's events.
 * Appliquer stores or replaces the rule and runs it at once and again once the frame is known.
 */
#include "ui/common/ReglePlacement.h"

#include "ui/common/AttenteCadre.h"

#include <QEvent>
#include <QWidget>

void ReglePlacement::Appliquer(QWidget& fenetre, std::function<void()> placer)
{
    // Looking only among direct children finds the rule this window already has, so a second call
    // replaces placer_ instead of stacking a second filter.
    auto* regle = fenetre.findChild<ReglePlacement*>(QString(), Qt::FindDirectChildrenOnly);
    if (!regle)
        regle = new ReglePlacement(fenetre);
    regle->placer_ = std::move(placer);
    regle->placer_();
    regle->PlacerUneFoisEncadree();
}

ReglePlacement::ReglePlacement(QWidget& fenetre) : QObject(&fenetre), fenetre_(fenetre)
{
    fenetre.installEventFilter(this);
}

void ReglePlacement::PlacerUneFoisEncadree()
{
    AttenteCadre::ApresCadreConnu(fenetre_, "PlacerFenetre", placer_);
}

bool ReglePlacement::eventFilter(QObject* objet, QEvent* evenement)
{
    // Each resize before the frame is known asks for one more placing once it is.
    if (evenement->type() == QEvent::Resize && !AttenteCadre::CadreConnu(fenetre_))
        PlacerUneFoisEncadree();
    return QObject::eventFilter(objet, evenement);
}
