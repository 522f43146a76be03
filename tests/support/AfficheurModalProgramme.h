#pragma once

#include "ui/common/AfficheurModal.h"

#include <QDialog>

#include <functional>

// Shows the dialog without a modal loop and answers it at once through
// `reponse`, which drives the dialog's own controls (QTest clicks) as a user
// would; the dialog must be hidden afterwards, as its buttons leave it.
class AfficheurModalProgramme : public AfficheurModal {
public:
    std::function<void(QDialog&)> reponse;
    int appels = 0;

    void Afficher(QDialog& dialogue) override
    {
        ++appels;
        dialogue.show();
        if (reponse)
            reponse(dialogue);
    }
};
