#pragma once

#include "core/view3d/ReglagesVisu3D.h"

#include <QWidget>

#include <array>
#include <string>

class Fenetres3D;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
struct EtatApplication;

// The 3D viewer's control window: viewpoint, screen distance and zoom, turn
// of the objects, light, display mode, what a drag on the picture changes,
// and the draw command. Every change redraws while AffAuto is ticked; a
// control changed from code runs its change handler as a user's change
// does. Closing it hides the picture window and unloads this one.
class Visu3D : public QWidget {
    Q_OBJECT
public:
    // `credit` follows "Visu 3D - " in the caption.
    Visu3D(EtatApplication& etat, Fenetres3D& fenetres, const std::string& credit, QWidget* parent = nullptr);

    QLineEdit* VueX;
    QLineEdit* VueY;
    QLineEdit* VueZ;
    QLineEdit* D;
    QLineEdit* K;
    // "-" and "+" of VueX, VueY, VueZ, D and K, in that order.
    std::array<QPushButton*, 5> BoutonsMoins;
    std::array<QPushButton*, 5> BoutonsPlus;
    QScrollBar* AngleX;
    QScrollBar* AngleY;
    QScrollBar* RAX;
    QScrollBar* RAY;
    QScrollBar* RAR;
    QScrollBar* LAX;
    QScrollBar* LAY;
    QScrollBar* LI;
    QLabel* LabelX;
    QLabel* LabelY;
    QLabel* LabelRAX;
    QLabel* LabelRAY;
    QLabel* LabelRAR;
    QLabel* LabelLAX;
    QLabel* LabelLAY;
    QLabel* LabelLI;
    std::array<QRadioButton*, 4> Option;  // Option1 to Option4
    std::array<QRadioButton*, 4> Visu;    // Visu1 to Visu4
    QLabel* Explications;
    QPushButton* Command1;
    QPushButton* Trace;
    QCheckBox* AffAuto;
    QLineEdit* Inc;
    QLineEdit* PasA;
    QAction* Menu_Tracer;
    QAction* Menu_Quitter;

    // The window in the current language, once its captions are translated:
    // the explanation of the selected drag, the window laid out for the new
    // captions, and the picture window put back beside it. Public so that a
    // change of language can call it while the window exists.
    void Traduire();
    // The explanation of the selected drag in the current language.
    void ExplicationsADJ();

    // Draws the scene into the picture window, showing it first.
    void Trace_Click();
    void Command1_Click();
    // Redraws when AffAuto is ticked.
    void Redessiner();

    // The drag option selected, 1 to 4.
    int OptionChoisie() const;
    // The values a drag on the picture starts from.
    ValeursGlisse3D ValeursActuelles() const;
    // Writes the values of a drag into the controls that it changed.
    void EcrireGlisse(const ValeursGlisse3D& valeurs, const Glisse3D::Changements& changements);

protected:
    void closeEvent(QCloseEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;

private:
    void CreerControles();
    void Relier();

    EtatApplication& etat_;
    Fenetres3D& fenetres_;
};
