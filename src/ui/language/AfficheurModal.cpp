/*
 * Shows a dialog modally and returns when its exec loop ends.
 */
#include "ui/language/AfficheurModal.h"

#include <QDialog>

void AfficheurModalQt::Afficher(QDialog& dialogue) { dialogue.exec(); }
