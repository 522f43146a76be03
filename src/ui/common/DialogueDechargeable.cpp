/*
 * The close box is refused while busy; otherwise it marks the dialog unloaded and hides it as a
 * cancel.
 */
#include "ui/common/DialogueDechargeable.h"

#include <QCloseEvent>

void DialogueDechargeable::closeEvent(QCloseEvent* evenement)
{
    if (Occupe()) {
        evenement->ignore();
        return;
    }
    decharge_ = true;
    Masquer(QString());
    evenement->accept();
}
