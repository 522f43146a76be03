#pragma once

#include "ui/common/DialogueModal.h"

class Langue;
class QListWidget;
class QPushButton;

// The language chooser: the list of the language names on offer, OK and
// Annuler. Its result is its Tag, "OK" or an empty text.
class LNG_Choix : public DialogueModal {
    Q_OBJECT
public:
    // Translates itself as it is created, with the language in use.
    LNG_Choix(const Langue& langue, QWidget* parent = nullptr);

    QListWidget* Liste_LNG;
    QPushButton* Cmd_OK;
    QPushButton* Cmd_Annuler;

private:
    void Cmd_OK_Click();
    void Cmd_Annuler_Click();
};
