#pragma once

#include "ui/output/ExportImage.h"

#include <memory>

class BoiteImage;
class ImageQt;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QScrollBar;
struct ExempleTypon;
struct OptionsTypon;

// File > "Enregistrer les typons au format GIF...": the copper artwork of one
// face as a GIF or BMP picture, with the artwork options of the print dialog,
// zoom and rotation; a sample shows the options' effect as they change.
class Sauver_TyponGif : public ExportImage {
    Q_OBJECT
public:
    explicit Sauver_TyponGif(const ServicesFenetres& services, QWidget* parent = nullptr);
    ~Sauver_TyponGif() override;

    QGroupBox* FrameExemple;
    QLabel* LblImp;
    QLabel* LblCU1;
    QLabel* LblCU2;
    BoiteImage* TexImp;
    BoiteImage* TexCU1;
    BoiteImage* TexCU2;
    QGroupBox* FrameInsolation;
    QRadioButton* TypNonInverse;
    QRadioButton* TypInverse;
    QLabel* LblInsolation;
    QGroupBox* FrameTypon;
    QRadioButton* TypFace1;
    QRadioButton* TypFace2;
    QLabel* Label2;
    QComboBox* ChkZoom;
    QLabel* LabelCoeff;
    QScrollBar* TypCoeff;
    QLabel* LabelCoeffPiste;
    QScrollBar* TypCoeffPiste;
    QCheckBox* CmsJamaisTroue;
    QLabel* Label7;
    QComboBox* ChkAngle;
    QGroupBox* FrameGravure;
    QRadioButton* GravureNormale;
    QRadioButton* GravureMasse;
    QRadioButton* GravureAnglaise;
    QLabel* LblEcartPlanMasse;
    QScrollBar* TypEcartPlanMasse;
    QGroupBox* FrameTexteCU;
    QRadioButton* TxtCUNormal;
    QRadioButton* TxtCUNegatif;

    void TypCoeff_Change();
    void TypCoeffPiste_Change();
    void TypEcartPlanMasse_Change();
    void TypInverse_Click();
    void TypNonInverse_Click();
    // The sample redrawn from the options; the gap and the copper-text
    // choices shown only with a ground plane.
    void AffExemple();

    // What the renderer receives for the options as they stand.
    OptionsTypon Options() const;

protected:
    void Form_Load() override;
    QImage ProduireImage() override;

private:
    ExempleTypon Exemple() const;
};
