#pragma once

#include "ui/output/ExportImage.h"

#include <memory>

class FenetreCircuit;
class ImageQt;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
struct OptionsImplantation;

// File > "Enregistrer l'image au format GIF...": the board as a GIF or BMP
// picture, either a copy of the board picture as it stands on screen, or the
// whole work area drawn with the editor's display settings ("Circuit
// entier") or with the settings chosen here ("Circuit entier avec :").
class Sauver_Gif : public ExportImage {
    Q_OBJECT
public:
    Sauver_Gif(const ServicesFenetres& services, FenetreCircuit& fenetre, QWidget* parent = nullptr);
    ~Sauver_Gif() override;

    QGroupBox* FrameImage;
    QRadioButton* ImageEcran;
    QRadioButton* ImageCircuit;
    QRadioButton* ImageCircuitParams;
    QCheckBox* ChkCU1;
    QCheckBox* ChkCU2;
    QCheckBox* ChkSOL;
    QCheckBox* ChkTXT;
    QCheckBox* ChkSol1;
    QCheckBox* ChkSol2;
    QCheckBox* ChkTxtRef;
    QCheckBox* ChkTxtValeur;
    QLabel* Label1;
    QComboBox* LdTxt;
    QCheckBox* ChkTxtF;
    QCheckBox* ChkGrille;
    QComboBox* ChkZoom;
    QLabel* Label2;
    QComboBox* ChkAngle;
    QGroupBox* FrameStyle;
    QRadioButton* StyleN;
    QRadioButton* Style1;
    QRadioButton* Style2;

    void ImageEcran_Click();
    void ImageCircuit_Click();
    void ImageCircuitParams_Click();
    void ChkTXT_Click();
    void ChkSOL_Click();
    void Style1_Click();
    void Style2_Click();

    // The choices of the whole-board picture as they stand.
    OptionsImplantation Options() const;

protected:
    QImage ProduireImage() override;
    void LibererImage() override;
    void PreparerOuverture() override;

private:
    void ActiverParametres(bool actifs);

    FenetreCircuit& fenetre_;
    bool copieEcran_ = false;
};
