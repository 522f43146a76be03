/*
 * Shows the dialog through QDialog::exec, which blocks until it closes.
 */
#include "ui/common/AfficheurModal.h"

#include <QDialog>

void AfficheurModalQt::Afficher(QDialog& dialogue) { dialogue.exec(); }
