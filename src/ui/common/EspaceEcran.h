#pragma once

#include "ui/common/DialogueModal.h"

#include <filesystem>

class AfficheurModal;
class BoiteMessage;
class Langue;
class QLabel;
class QPushButton;
class QRadioButton;
struct ReglagesEspace;
struct ServicesFenetres;

// The screen-area dialog: the physical screen, the system work area or a
// custom area that the user draws by moving and sizing this very window. The
// choice is written to the workspace file and applies from the next start.
class EspaceEcran : public DialogueModal {
    Q_OBJECT
public:
    explicit EspaceEcran(const ServicesFenetres& services, QWidget* parent = nullptr);

    // Presets the dialog from the current mode and shows it modally.
    void SetWorkArea();

    QRadioButton* OptEcran;
    QRadioButton* OptWorkArea;
    QRadioButton* OptPerso;
    QLabel* LblPerso;
    QPushButton* BtOK;
    QPushButton* BtAnnuler;

    void OptEcran_Click();
    void OptWorkArea_Click();
    void OptPerso_Click();
    void BtOK_Click();
    void BtAnnuler_Click();

protected:
    void Form_Load() override;

private:
    void PlacerAuCentre();
    void PlacerSurEspaceTravail();

    ReglagesEspace& espace_;
    std::filesystem::path dossierProgramme_;
    const Langue& langue_;
    BoiteMessage& boite_;
    AfficheurModal& afficheur_;
};
