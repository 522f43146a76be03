#pragma once

#include "ui/common/DialogueModal.h"

#include <array>
#include <cstdint>

class AfficheurModal;
class FenetreCircuit;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
struct EtatApplication;
struct RectangleTwips;
struct ServicesFenetres;

// The display-preferences window: the 26 display and print colours, the scale
// at zoom X 1 and the two grid steps. It writes the values straight into the
// application state and refreshes the main window itself; the exit saves them.
class PrefCouleurs : public DialogueModal {
    Q_OBJECT
public:
    PrefCouleurs(const ServicesFenetres& services, FenetreCircuit& fenetre, QWidget* parent = nullptr);

    // Fills the window from the current values and shows it modally.
    void Show1();

    std::array<QLabel*, 26> ImageCouleur;
    QLabel* CarreSelect;
    QScrollBar* Scroll_R;
    QScrollBar* Scroll_G;
    QScrollBar* Scroll_B;
    QLabel* Label_RD;
    QLabel* Label_GD;
    QLabel* Label_BD;
    QLabel* Label_RH;
    QLabel* Label_GH;
    QLabel* Label_BH;
    QLabel* Label_Nom;
    QScrollBar* Scroll_CoefZoom1;
    QLabel* Lbl_CoefZoom1;
    QLineEdit* TxtPGPmil;
    QLineEdit* TxtPGPmm;
    QPushButton* ButPGP;
    QLineEdit* TxtPGAmil;
    QLineEdit* TxtPGAmm;
    QPushButton* ButPGA;
    QPushButton* CmdApercu;
    QPushButton* CD_OK;
    QPushButton* CD_Annuler;

    void ImageCouleur_Click(int index);
    void Scroll_R_Change();
    void Scroll_G_Change();
    void Scroll_B_Change();
    void Scroll_CoefZoom1_Change();
    void TxtPGPmil_Click();
    void TxtPGPmm_Click();
    void TxtPGAmil_Click();
    void TxtPGAmm_Click();
    void ButPGP_Click();
    void ButPGA_Click();
    void CmdApercu_Click();
    void CD_OK_Click();
    void CD_Annuler_Click();

protected:
    void Form_Load() override;
    // Escape is the Cancel button: it restores the values. The close box
    // takes DialogueModal's road and restores nothing.
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    // Each column's heading as wide as its text in the language loaded and
    // centred over its swatches, but beginning two spaces after the text of
    // the heading before it, so that a long one ("CU1 + CU2") does not run
    // into its neighbour.
    void PlacerEntetes();
    // One grid-step row: its two boxes, their "ON" marks and its button.
    struct LignePasControles {
        QLineEdit* Mil;
        QLineEdit* Mm;
        QPushButton* Bouton;
        bool MilMarque = false;
        bool MmMarque = false;
    };

    // Sets a control's place and size from twips.
    void Placer(QWidget& controle, int x, int y, int w, int h);
    // A row's caption at its design place, right-aligned against the row's
    // swatches.
    void PlacerLegende(QLabel& legende, int ligne);
    void CreerNuancier();
    void CreerCurseurs();
    LignePasControles CreerLignePas(const char* legende, const char* nomMil, const char* nomMm, const char* nomBouton,
                                    int y);
    void CreerBoutons();
    void Colorer(int index, int32_t couleur);
    void SuivreCurseur(QScrollBar& curseur, QLabel& decimal, QLabel& hexadecimal);
    void MarquerBoite(LignePasControles& ligne, bool mil);
    void BlanchirLigne(LignePasControles& ligne);
    // Reads and stores the row's step when its marked box holds one in range.
    void ConfirmerPas(LignePasControles& ligne, float borneBasse, float& pas);
    void EcrirePas(LignePasControles& ligne, float pas);
    void Appliquer();

    EtatApplication& etat_;
    const RectangleTwips& espaceTravail_;
    AfficheurModal& afficheur_;
    FenetreCircuit& fenetre_;
    std::array<int32_t, 26> couleurs_{};
    int CouleurChoisie = 0;
    bool SuivreCurseurs = true;
    std::array<int32_t, 26> CouleursInitiales{};
    int CoefZoomInitial = 12;
    float PasGrillePersoInitial = 100;
    float PasGrilleAffInitial = 100;
    LignePasControles lignePGP_{};
    LignePasControles lignePGA_{};
};
