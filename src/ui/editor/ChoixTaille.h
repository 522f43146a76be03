#pragma once

#include "core/editor/TailleCircuit.h"
#include "ui/common/DialogueModal.h"

#include <array>
#include <cstdint>

class Langue;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct RectangleTwips;

// Edit > "Taille du circuit...": the board's length and height and its four
// margins, laid out as a small picture of the work area (the margins' fields
// around a white board that holds the length and height), in mil or in
// millimetres. The caller fills it, shows it and reads its fields on "OK".
class ChoixTaille : public DialogueModal {
    Q_OBJECT
public:
    ChoixTaille(const Langue& langue, const RectangleTwips& espaceTravail, QWidget* parent = nullptr);

    // The fields in mil, the unit set to mil.
    void Remplir(const ChampsTaille& champs);
    ChampsTaille Champs() const;
    // The unit of the option button selected now.
    bool EnMillimetres() const;

    // 1 mil, 0 millimetres: the unit the fields are shown in.
    int16_t Unite = 1;

    // By field, in the order of ChampTaille: TextX, TextY, TextMX1, TextMY1,
    // TextMX2, TextMY2.
    std::array<QLineEdit*, 6> Textes;
    std::array<QLabel*, 6> Labels;
    QRadioButton* UniteMM;
    QRadioButton* UniteIN;
    QPushButton* BoutonOK;
    QPushButton* BoutonAnnuler;

    void BoutonOK_Click();
    void BoutonAnnuler_Click();
    void UniteIN_Click();
    void UniteMM_Click();

protected:
    void Form_Load() override;

private:
    void CreerControles();
    void Convertir(bool versMillimetres);

    const Langue& langue_;
    const RectangleTwips& espaceTravail_;
};
