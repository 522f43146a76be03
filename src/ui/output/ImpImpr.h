#pragma once

#include "core/render/OptionsImplantation.h"
#include "ui/output/DialogueImpression.h"

#include <cstdint>
#include <functional>

class QCheckBox;
class QRadioButton;

// "Imprimer Implantation": the placement of the board on one sheet, as a
// normal view of face 1 or as the real views of one or both faces, each
// placed and turned on the sheet preview and printed with ImprimerVue in one
// job. Face 2 is always printed mirrored.
class ImpImpr : public DialogueImpression {
    Q_OBJECT
public:
    ImpImpr(const ServicesFenetres& services, QWidget* parent = nullptr);

    // Presets the text size from the main window's, then opens.
    void Show1();
    // The sheet preview of this window.
    void AffExemple();
    void ButOK_Click();
    void ButAnnuler_Click() override;

    // Draws one view on the page; the placement renderer unless a test records.
    std::function<void(int32_t, int32_t, ImpressionBandes&, CircuitRendu&, OptionsImplantation&)> ImprimerVue;

    QRadioButton* StyleN;
    QRadioButton* Style1;
    QRadioButton* Style2;
    QRadioButton* Style12;
    QCheckBox* ChkCU1;
    QCheckBox* ChkCU2;
    QCheckBox* ChkSOL;
    QCheckBox* ChkSol1;
    QCheckBox* ChkSol2;
    QCheckBox* ChkTXT;
    QCheckBox* ChkTxtRef;
    QCheckBox* ChkTxtValeur;
    QLabel* Label3;
    QComboBox* LdTxt;
    QCheckBox* ChkTxtF;
    QCheckBox* ChkGrille;
    QComboBox* LdZoom;
    QLabel* Label2;
    QLabel* Label4;
    QRadioButton* ImpCoul;
    QRadioButton* ImpNB;

protected:
    void Form_Load() override;
    bool FaceUtilisee(int face) const override;
    bool FaceMiroir(int face) const override;
    float FacteurApercu() const override;

private:
    void CreerControles();
    // The enabled and shown states that follow the style and the two layers.
    void AppliquerStyle();
    void AppliquerTXT();
    // The view of a face as the controls show it now.
    OptionsImplantation OptionsFace(int face, float echelle) const;
};
