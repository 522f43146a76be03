#pragma once

#include "ui/common/DialogueDechargeable.h"
#include "ui/common/ServicesFenetres.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// "Imprimer Règles": the printer and the colour of the calibration sheet.
// Its buttons leave "OK" or "Annuler" in Tag and hide it, so that it keeps the
// colour choice; the close box unloads it (Decharge).
class RegleImpr : public DialogueDechargeable {
    Q_OBJECT
public:
    explicit RegleImpr(const ServicesFenetres& services, QWidget* parent = nullptr);


    void ButOK_Click();
    void ButAnnuler_Click();
    void reject() override;

    QRadioButton* ImpCoul;
    QRadioButton* ImpNB;
    QLabel* Label1;
    QComboBox* ChoixImpr;
    QPushButton* ButOK;
    QPushButton* ButAnnuler;

protected:
    void Form_Load() override;
    // A dialog kept loaded may have been translated since its last showing.
    void showEvent(QShowEvent* evenement) override;

private:
    // Wide enough for its captions in the language loaded.
    void AjusterLargeur();

    ServicesFenetres services_;
};
