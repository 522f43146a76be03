#pragma once

#include "core/editor/MolettesCoef.h"

#include <QWidget>

#include <array>
#include <cstdint>

class BoiteImage;
class QLabel;
class QPushButton;
struct VueCircuit;

// The pad-size coefficient's controls, shared by the coefficient popup and
// the component property dialog: four thumb wheels of 1000, 100, 10 and 1 per
// mille, each with a step-up and a step-down button, the value in percent (a
// double click on it goes back to 100.0 %) and a preview of the default pad at
// that size. The value's rules are MolettesCoef's; the controls redraw the
// label and the preview, then signal CoefChange, after every accepted change.
class CadreCoefPast : public QWidget {
    Q_OBJECT
public:
    // Places in twips: the wheels' height sets the whole frame's.
    CadreCoefPast(const VueCircuit& vue, double hauteurMolette, QWidget* parent);

    // Width and height in twips of the frame for that wheel height.
    static double Largeur();
    static double Hauteur(double hauteurMolette);

    // A new starting value, shown at once; the wheels keep their memory.
    void Montrer(int16_t coef);
    // The wheels forget their drag, as when their window unloads.
    void Oublier();

    MolettesCoef Molettes;

    QLabel* Valeur;
    // By wheel, left to right: Img1000, Img100, Img10, Img1 and their
    // buttons ButP1000 / ButM1000 and so on.
    std::array<BoiteImage*, 4> Img;
    std::array<QPushButton*, 4> ButP;
    std::array<QPushButton*, 4> ButM;
    BoiteImage* Exemple;

    void Valeur_DblClick();
    void But_Click(int molette, bool monter);
    void Img_MouseMove(int molette, int16_t boutons, double y);

signals:
    void CoefChange();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void CreerControles(double hauteurMolette);
    void DessinerMolettes();
    void Accepter(bool accepte);
    // The label and the preview, for CoefCourant.
    void AffValeur();
    void AffApercu();

    const VueCircuit& vue_;
};
