#include "ui/common/DialogueModal.h"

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
    QDialog::showEvent(evenement);
}

void DialogueModal::reject() { Masquer(QString()); }

void DialogueModal::Masquer(const QString& tag)
{
    Tag = tag;
    hide();
}
