#pragma once

#include "core/render/OptionsTypon.h"
#include "ui/output/DialogueImpression.h"

#include <cstdint>
#include <functional>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QScrollBar;
class QWidget;

// "Imprimer Typon(s)": the copper artworks of one or both faces on one sheet.
// Step 1 chooses the faces, the scale, the artwork options (with their effect
// on a sample) and the printer; step 2 places and turns the faces on the
// sheet, then prints each chosen face with ImprimerFace in one job.
class TypImpr : public DialogueImpression {
    Q_OBJECT
public:
    TypImpr(const ServicesFenetres& services, QWidget* parent = nullptr);

    // Opens at step 1, translated anew, with the options of the last use.
    void Show1();
    void Actu();
    void AffExemple();
    void ButOK_Click();
    void ButAnnuler_Click() override;

    // Draws one face on the page; the artwork renderer unless a test records.
    std::function<void(int32_t, int32_t, ImpressionBandes&, CircuitRendu&, const OptionsTypon&)> ImprimerFace;

    int16_t Etape = 1;

    QWidget* Setup_1;
    QWidget* Setup_2;
    QCheckBox* TypFace1;
    QCheckBox* TypFace2;
    QComboBox* TypEch;
    QScrollBar* TypCoeff;
    QScrollBar* TypCoeffPiste;
    QScrollBar* TypEcartPlanMasse;
    QLabel* LabelCoeff;
    QLabel* LabelCoeffPiste;
    QLabel* LblEcartPlanMasse;
    QCheckBox* CmsJamaisTroue;
    QRadioButton* TypNonInverse;
    QRadioButton* TypInverse;
    QLabel* LblInsolation;
    QRadioButton* GravureNormale;
    QRadioButton* GravureMasse;
    QRadioButton* GravureAnglaise;
    QGroupBox* Frame1;
    QRadioButton* TxtCUNormal;
    QRadioButton* TxtCUNegatif;
    BoiteImage* TexImp;
    BoiteImage* TexCU1;
    BoiteImage* TexCU2;
    QLabel* Label7;
    QLabel* Label8;

protected:
    void Form_Load() override;
    bool FaceUtilisee(int face) const override;
    bool FaceMiroir(int face) const override;
    float FacteurApercu() const override;

private:
    void CreerControles();
    void AllerEtape(int16_t etape);
    void AfficherLabels();
    // The options of a face as the controls show them now.
    OptionsTypon OptionsFace(int16_t face, double echelle) const;
};
