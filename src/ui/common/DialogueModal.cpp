#include "ui/common/DialogueModal.h"

DialogueModal::DialogueModal(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setModal(true);
}

void DialogueModal::reject() { Masquer(QString()); }

void DialogueModal::Masquer(const QString& tag)
{
    Tag = tag;
    hide();
}
