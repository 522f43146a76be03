/*
 * Runs an action for each event of one type that reaches a control, then lets the control handle
 * the event as usual; the filter belongs to the control.
 */
#include "ui/common/FiltreEvenement.h"

#include <utility>

FiltreEvenement::FiltreEvenement(QObject& controle, QEvent::Type type, std::function<void(QEvent&)> action)
    : QObject(&controle), type_(type), action_(std::move(action))
{
    controle.installEventFilter(this);
}

void FiltreEvenement::Installer(QObject& controle, QEvent::Type type, std::function<void(QEvent&)> action)
{
    // Ownership passes to the control through the parent set in the constructor, so the result
    // need not be kept.
    new FiltreEvenement(controle, type, std::move(action));
}

bool FiltreEvenement::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == type_)
        action_(*evenement);
    // The base returns false, so the event is never swallowed.
    return QObject::eventFilter(objet, evenement);
}
