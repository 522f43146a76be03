#pragma once

#include "core/editor/MolettesCoef.h"
#include "ui/common/DialogueModal.h"
#include "ui/editor/CadreCoefPast.h"

#include <array>
#include <cstdint>

class AfficheurModal;
class BoiteImage;
class Langue;
class QLabel;
class QPushButton;
struct VueCircuit;

// The pad-size coefficient popup, opened by the coefficient boxes of the
// place-component and pointer panels: four thumb wheels of 1000, 100, 10 and
// 1 per mille, each with a step-up and a step-down button, the value in
// percent (a double click on it goes back to 100.0 %) and a preview of the
// default pad at that size: the controls of CadreCoefPast.
class ChoixCoefPast : public DialogueModal {
    Q_OBJECT
public:
    // The preview reads the board's zoom-1 scale from `vue` each time it draws.
    ChoixCoefPast(const Langue& langue, const VueCircuit& vue, AfficheurModal& afficheur, QWidget* parent = nullptr);

    // Opens the popup centred on the screen point (WindowsCX, WindowsCY) in
    // twips, which come back holding its left and top (raised to 0, never
    // kept from passing the right or bottom edge), starting from
    // AncienCoefPast, whatever its value. Gives the value set on OK, the
    // starting value otherwise.
    int16_t Msg_CoefPast(const int16_t& AncienCoefPast, float& WindowsCX, float& WindowsCY);

    CadreCoefPast* Cadre;
    // CoefCourant and the memory of each wheel, kept while the window stays
    // loaded.
    MolettesCoef& Molettes;

    // The frame's controls, under their names here.
    QLabel* Valeur;
    std::array<BoiteImage*, 4> Img;
    std::array<QPushButton*, 4> ButP;
    std::array<QPushButton*, 4> ButM;
    BoiteImage* Exemple;
    QPushButton* BoutonAnnuler;
    QPushButton* BoutonOK;

    void BoutonOK_Click();
    void BoutonAnnuler_Click();

protected:
    void Form_Load() override;
    // The close box unloads the window: the wheels forget their drag.
    void closeEvent(QCloseEvent* evenement) override;

private:
    void CreerControles();

    const Langue& langue_;
    AfficheurModal& afficheur_;
};
