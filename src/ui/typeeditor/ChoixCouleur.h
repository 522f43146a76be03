#pragma once

#include "ui/common/DialogueModal.h"

#include <array>
#include <cstdint>

class Langue;
class QLabel;
class QPushButton;
class QScrollBar;
struct RectangleTwips;

// "Couleur": an RGB colour chosen with three sliders or from twenty swatches,
// shown as a sample with its parts in decimal and hexadecimal and its name.
// Its caller fills the swatches and the starting colour, shows it modally and
// takes the sample's colour when Tag comes back "OK"; Annuler, Escape and the
// close box leave Tag empty.
class ChoixCouleur : public DialogueModal {
    Q_OBJECT
public:
    ChoixCouleur(const Langue& langue, const RectangleTwips& espaceTravail, QWidget* parent = nullptr);

    // The starting colour: the sample, then the sliders blue, red and green
    // (each one that moves runs its handler), then the numbers and the name,
    // so that they match even where no slider moved.
    void Preparer(int32_t couleur);

    void DefinirCouleurP(int index, int32_t couleur);
    int32_t CouleurP(int index) const;
    // The sample's colour, R + 256 G + 65536 B.
    int32_t Couleur() const { return couleur_; }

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
    QLabel* ImageCouleur;
    std::array<QLabel*, 20> ImageCouleurP;
    QPushButton* CD_Annuler;
    QPushButton* CD_OK;

    void Scroll_R_Change();
    void Scroll_G_Change();
    void Scroll_B_Change();
    void ImageCouleurP_Click(int index);
    void CD_OK_Click();
    void CD_Annuler_Click();

protected:
    void Form_Load() override;

private:
    void Placer(QWidget& controle, double gauche, double haut, double largeur, double hauteur);
    void CreerCurseurs();
    // A slider's value in decimal and in upper-case hexadecimal.
    static void EcrireNombres(const QScrollBar& curseur, QLabel& decimal, QLabel& hexadecimal);
    // The numbers of one slider, then the sample and the name from all three.
    void SuivreCurseur(const QScrollBar& curseur, QLabel& decimal, QLabel& hexadecimal);
    void DefinirEchantillon(int32_t couleur);

    const Langue& langue_;
    const RectangleTwips& espaceTravail_;
    int32_t couleur_ = 0;
    std::array<int32_t, 20> couleursP_{};
};
