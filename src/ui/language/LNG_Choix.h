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
    // Translates itself when it loads, with the language then in use.
    LNG_Choix(const Langue& langue, QWidget* parent = nullptr);

    QListWidget* Liste_LNG;
    QPushButton* Cmd_OK;
    QPushButton* Cmd_Annuler;

protected:
    void Form_Load() override;

private:
    void Cmd_OK_Click();
    void Cmd_Annuler_Click();

    const Langue& langue_;
};
