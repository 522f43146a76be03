#pragma once

#include "core/macros/ResultatMacro.h"
#include "ui/common/DialogueDechargeable.h"

#include <array>
#include <cstdint>

class AfficheurModal;
class BoiteImage;
class BoiteMessage;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct EtatApplication;
struct ServicesFenetres;

// The track macros dialog: from an electrical target, a spiral inductor
// (page 1), a meander resistor (page 2) or a pair of capacitor plates (page
// 3), left in the clipboard for the board editor to paste. Each page shows a
// sketch of what its fields mean. Its buttons hide it, so that every field
// keeps its text between openings; its close box unloads it (Decharge), and
// the next opening makes a new one with the first texts.
//
// Arrays of controls are indexed from 0 here; their names carry the
// system's index from 1 ("Face(1)").
class MacroEdit : public DialogueDechargeable {
    Q_OBJECT
public:
    MacroEdit(const ServicesFenetres& services, QWidget* parent = nullptr);

    // Opens the dialog on page `NumMacro` (1 to 3) and returns once it is
    // hidden; Tag then holds the macro's number after a success, else nothing.
    void Show1(int16_t NumMacro);

    int16_t MacroCourante = 1;

    std::array<QFrame*, 3> CadreMacro;
    std::array<QRadioButton*, 2> Face;
    QPushButton* ButAnnuler;
    QPushButton* ButOK;

    QLineEdit *M1_TxtL, *M1_TxtR, *M1_TxtE, *M1_TxtD, *M1_TxtCU;
    QLabel *M1_LblL, *M1_LblR, *M1_LblE, *M1_LblD, *M1_LblCU;
    QGroupBox* M1_FrameUnite;
    std::array<QRadioButton*, 2> M1_Unite;
    BoiteImage* M1_Exemple;

    QLineEdit *M2_TxtR, *M2_TxtE, *M2_TxtD, *M2_TxtTX, *M2_TxtTY, *M2_Txtn, *M2_TxtCU;
    QLabel *M2_LblR, *M2_LblE, *M2_LblD, *M2_LblTX, *M2_LblTY, *M2_Lbln, *M_LblCU;
    QGroupBox *M2_FrameUnite, *M2_CadreCalcul, *M2_CadreConnexions;
    std::array<QRadioButton*, 2> M2_Unite;
    std::array<QRadioButton*, 2> M2_Calcul;
    std::array<QRadioButton*, 4> M2_Connexion;
    BoiteImage* M2_Exemple;

    QGroupBox *M3_CadreUnites, *M3_CadreGeo, *M3_CadreE, *M3_CadreP;
    std::array<QRadioButton*, 2> M3_Unite;
    std::array<QRadioButton*, 2> M3_GeoLR;
    std::array<QRadioButton*, 3> M3_Ep;
    std::array<QRadioButton*, 3> M3_Per;
    QLineEdit *M3_TxtX, *M3_TxtXY, *M3_TxtE, *M3_TxtP, *M3_TxtC;
    QLabel* M3_LblC;
    BoiteImage* M3_Exemple;

    // The handlers, with the system's index from 1.
    void Face_Click();
    void M1_Unite_Click(int index);
    void M2_Unite_Click(int index);
    void M3_Unite_Click(int index);
    void M2_Calcul_Click(int index);
    void M2_Connexion_Click();
    void M3_Ep_Click(int index);
    void M3_GeoLR_Click(int index);
    void M3_Per_Click(int index);
    void ButOK_Click();
    void ButAnnuler_Click();

    // The sketch of the current page.
    void DessinerExemple();

protected:
    void Form_Load() override;

private:
    void CreerPage1();
    void CreerPage2();
    void CreerPage3();
    // A page's unit frame, its two options and their handler.
    QGroupBox* Unites(QWidget* page, const char* nomCadre, const char* nomOptions,
                      std::array<QRadioButton*, 2>& unites, void (MacroEdit::*clic)(int));
    // Each page, and the window with them, as wide as its frames' captions
    // need in the language loaded, and at least as wide as designed.
    void AjusterLargeur();
    double Lire(const QLineEdit* champ) const;
    void Convertir(std::initializer_list<QLineEdit*> champs, int index);
    ResultatMacro Calculer();

    // The faces and the buttons under the pages.
    QWidget* bas_ = nullptr;
    EtatApplication& etat_;
    BoiteMessage& boite_;
    AfficheurModal& afficheur_;
};
