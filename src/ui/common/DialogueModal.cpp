#include "ui/common/DialogueModal.h"

#include "ui/common/RattacherFenetre.h"

#include <QShowEvent>

DialogueModal::DialogueModal(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setModal(true);
}

void DialogueModal::Charger()
{
    if (charge_)
        return;
    charge_ = true;
    Form_Load();
}

void DialogueModal::showEvent(QShowEvent* evenement)
{
    // Loaded before Qt centres a window that has not placed itself.
    Charger();
    // Opened from a window the main window shares it with, the dialog stays
    // above that window and gives it back the focus; it is never left
    // minimised while it waits.
    if (!evenement->spontaneous())
        RattacherModal(*this);
    QDialog::showEvent(evenement);
}

void DialogueModal::reject() { Masquer(QString()); }

void DialogueModal::Masquer(const QString& tag)
{
    Tag = tag;
    hide();
}
