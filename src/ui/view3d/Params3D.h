#pragma once

#include "ui/common/DialogueModal.h"

class Langue;
class QCheckBox;
class QPushButton;
struct ReglagesEspace;

// The 3D options asked before a scene is built: a solid board plate, and
// precise curved surfaces. OK leaves "OK" in Tag, Annuler an empty text; both
// hide the dialog, which keeps its boxes. The close box also cancels, but
// unloads the dialog: its owner then drops it, and the next one starts with
// both boxes unticked.
class Params3D : public DialogueModal {
    Q_OBJECT
public:
    Params3D(const Langue& langue, const ReglagesEspace& espace, QWidget* parent = nullptr);

    QCheckBox* CheckP;
    QCheckBox* CheckS;
    QPushButton* BoutonOK;
    QPushButton* BoutonAnnuler;

    // Closed with its close box since it was last shown.
    bool Decharge = false;

protected:
    void Form_Load() override;
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    const Langue& langue_;
    const ReglagesEspace& espace_;
};
