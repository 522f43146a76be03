#pragma once

#include "ui/common/DialogueDechargeable.h"

class Langue;
class QLabel;
class QPushButton;
class QRadioButton;
struct RectangleTwips;

// Asks the start language of the quick translation. Its Tag is "FR" or "EN"
// after OK, by the option selected, and empty after "Annuler" or the close
// box. Its buttons hide it, so it shows the last choice at its next use; its
// close box unloads it, and it then starts again with French selected.
class TradChoixLangue : public DialogueDechargeable {
    Q_OBJECT
public:
    TradChoixLangue(const Langue& langue, const RectangleTwips& espaceTravail, QWidget* parent = nullptr);

    QLabel* Label1;
    QRadioButton* OptionFR;
    QRadioButton* OptionEN;
    QPushButton* BoutonOK;
    QPushButton* BoutonAnnuler;

    void BoutonOK_Click();
    void BoutonAnnuler_Click();

protected:
    void Form_Load() override;
    // A dialog kept loaded may have been translated since its last showing.
    void showEvent(QShowEvent* evenement) override;

private:
    // Just as large as its captions in the language loaded need.
    void AjusterTaille();

    const Langue& langue_;
    const RectangleTwips& espaceTravail_;
};
