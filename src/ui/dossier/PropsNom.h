#pragma once

#include "ui/common/DialogueModal.h"

class Langue;
struct RectangleTwips;
class QLineEdit;
class QPushButton;

// The line editor of the bill of materials: a component's reference and
// value. Its Tag is "OK", "OKVERIF" (edit, then check the duplicates again)
// or empty on cancel.
class PropsNom : public DialogueModal {
    Q_OBJECT
public:
    PropsNom(const Langue& langue, const RectangleTwips& espaceTravail, QWidget* parent = nullptr);

    QLineEdit* TxtRef;
    QLineEdit* TxtValeur;
    QPushButton* BoutonAnnuler;
    QPushButton* BoutonOK;
    QPushButton* BoutonOKVerif;

    void BoutonAnnuler_Click();
    void BoutonOK_Click();
    void BoutonOKVerif_Click();

protected:
    void Form_Load() override;
    void showEvent(QShowEvent* evenement) override;

private:
    const Langue& langue_;
    const RectangleTwips& espaceTravail_;
};
