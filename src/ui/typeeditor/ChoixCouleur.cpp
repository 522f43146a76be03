/*
 * Builds the colour dialog at fixed twip positions: three vertical sliders from 0 to 255, each
 * with a decimal and a hexadecimal label, a sample, a name label, twenty swatches and the two
 * buttons. Any slider change runs SuivreCurseur, which rebuilds the sample colour from all three
 * slider values and renames it. A swatch click only moves the sliders, and their handlers do the
 * rest. The handlers use ImageCouleur and Label_Nom, so no slider may move before the constructor
 * has created them. OK and Annuler hide the dialog through Masquer, leaving the answer in Tag.
 */
#include "ui/typeeditor/ChoixCouleur.h"

#include "core/common/RectangleTwips.h"
#include "core/language/Couleur.h"
#include "ui/common/CreerControle.h"
#include "ui/common/FiltreEvenement.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/common/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The window's size, in twips.
constexpr double Largeur = 4380;
constexpr double Hauteur = 4155;
// The right-hand column: its left edge and its width. The swatch grid exactly fills it: 2280 + 4 ×
// 420 + 375 = 4335 = 2280 + 2055.
constexpr double ColonneDroite = 2280;
constexpr double LargeurDroite = 2055;

// A style sheet painting a label's background with the colour's three components.
QString FondDe(int32_t couleur)
{
    return QString("background-color: rgb(%1, %2, %3)")
        .arg(ComposanteRouge(couleur))
        .arg(ComposanteVerte(couleur))
        .arg(ComposanteBleue(couleur));
}

} // namespace

ChoixCouleur::ChoixCouleur(const Langue& langue, const RectangleTwips& espaceTravail, QWidget* parent)
    : DialogueModal(parent), langue_(langue), espaceTravail_(espaceTravail)
{
    setObjectName("ChoixCouleur");
    setWindowTitle("Couleur");
    // The sliders are made first. Their handlers are connected before ImageCouleur and Label_Nom
    // exist, so nothing below may move a slider.
    CreerCurseurs();

    Label_Nom = CreerControle<QLabel>(this, "Label_Nom");
    Label_Nom->setAlignment(Qt::AlignCenter);
    Placer(*Label_Nom, ColonneDroite, 60, LargeurDroite, 315);
    ImageCouleur = CreerControle<QLabel>(this, "ImageCouleur");
    ImageCouleur->setFrameStyle(QFrame::Box | QFrame::Plain);
    Placer(*ImageCouleur, ColonneDroite, 420, LargeurDroite, 375);
    auto* classiques = CreerControle<QLabel>(this, "LabelCClassiques", "Couleurs classiques :");
    classiques->setAlignment(Qt::AlignCenter);
    Placer(*classiques, ColonneDroite, 960, LargeurDroite, 315);
    // Four rows of five: index = 5 x row + column.
    for (int i = 0; i < static_cast<int>(ImageCouleurP.size()); ++i) {
        QLabel* nuance = CreerControle<QLabel>(this, qPrintable(QString("ImageCouleurP(%1)").arg(i)));
        nuance->setFrameStyle(QFrame::Box | QFrame::Plain);
        // Swatch 7 is row 1, column 2. It sits at left 2280 + 840 = 3120 and top 1320 + 420 =
        // 1740.
        Placer(*nuance, ColonneDroite + 420 * (i % 5), 1320 + 420 * (i / 5), 375, 375);
        FiltreEvenement::Installer(*nuance, QEvent::MouseButtonPress, [this, i](QEvent&) { ImageCouleurP_Click(i); });
        ImageCouleurP[static_cast<size_t>(i)] = nuance;
        // Each swatch starts black until the caller fills it.
        DefinirCouleurP(i, 0);
    }
    CD_Annuler = CreerControle<QPushButton>(this, "CD_Annuler", "Annuler");
    Placer(*CD_Annuler, ColonneDroite, 3120, LargeurDroite, 435);
    CD_OK = CreerControle<QPushButton>(this, "CD_OK", "OK");
    CD_OK->setDefault(true);
    Placer(*CD_OK, ColonneDroite, 3660, LargeurDroite, 435);
    connect(CD_Annuler, &QPushButton::clicked, this, [this] { CD_Annuler_Click(); });
    connect(CD_OK, &QPushButton::clicked, this, [this] { CD_OK_Click(); });
    setFixedSize(PixelsX(Largeur, *this), PixelsY(Hauteur, *this));
    // Gives the sample a colour and a style from the start. The sliders are already at 0, matching
    // it.
    DefinirEchantillon(0);
}

void ChoixCouleur::Placer(QWidget& controle, double gauche, double haut, double largeur, double hauteur)
{
    controle.setGeometry(RectanglePixels(RectangleTwips{gauche, haut, largeur, hauteur}, *this));
}

void ChoixCouleur::CreerCurseurs()
{
    const char* entetes[][2] = {{"LabelR", "R"}, {"LabelG", "V"}, {"LabelB", "B"}};
    const char* noms[] = {"Scroll_R", "Scroll_G", "Scroll_B"};
    const char* decimaux[] = {"Label_RD", "Label_GD", "Label_BD"};
    const char* hexadecimaux[] = {"Label_RH", "Label_GH", "Label_BH"};
    QScrollBar** curseurs[] = {&Scroll_R, &Scroll_G, &Scroll_B};
    QLabel** etiquettesD[] = {&Label_RD, &Label_GD, &Label_BD};
    QLabel** etiquettesH[] = {&Label_RH, &Label_GH, &Label_BH};
    for (size_t i = 0; i < 3; ++i) {
        // Slider columns start 720 twips apart: 60, 780 and 1500.
        const double gauche = 60 + 720 * static_cast<double>(i);
        auto* entete = CreerControle<QLabel>(this, entetes[i][0], entetes[i][1]);
        entete->setAlignment(Qt::AlignCenter);
        Placer(*entete, gauche, 60, 615, 255);
        QLabel* decimal = *etiquettesD[i] = CreerControle<QLabel>(this, decimaux[i], "0");
        decimal->setStyleSheet("color: rgb(255, 0, 0); font-weight: bold");
        QLabel* hexadecimal = *etiquettesH[i] = CreerControle<QLabel>(this, hexadecimaux[i], "0");
        hexadecimal->setStyleSheet("color: rgb(0, 0, 255); font-weight: bold");
        for (QLabel* nombre : {decimal, hexadecimal})
            nombre->setAlignment(Qt::AlignCenter);
        Placer(*decimal, gauche, 360, 615, 255);
        Placer(*hexadecimal, gauche, 660, 615, 255);
        // A vertical bar of Qt has its minimum at the top, as wanted.
        QScrollBar* curseur = *curseurs[i] = CreerControle<QScrollBar>(this, noms[i], Qt::Vertical);
        // With range 0 to 255 and a value that stays 0, setRange emits no valueChanged here.
        curseur->setRange(0, 255);
        curseur->setSingleStep(1);
        curseur->setPageStep(16);
        Placer(*curseur, gauche, 960, 615, 3135);
    }
    // valueChanged comes for a change and at every step of a drag alike,
    // and both do the same.
    connect(Scroll_R, &QScrollBar::valueChanged, this, [this] { Scroll_R_Change(); });
    connect(Scroll_G, &QScrollBar::valueChanged, this, [this] { Scroll_G_Change(); });
    connect(Scroll_B, &QScrollBar::valueChanged, this, [this] { Scroll_B_Change(); });
}

void ChoixCouleur::Form_Load()
{
    AppliquerLangueFeuille(langue_, *this);
    // Clears Tag so that an earlier "OK" does not survive into this showing.
    Tag.clear();
    PlacerFenetre(*this, 0, Largeur, Hauteur, espaceTravail_);
}

void ChoixCouleur::DefinirCouleurP(int index, int32_t couleur)
{
    // Stores the value apart from the label, so that a click can read it back through CouleurP
    // without parsing the style sheet.
    couleursP_[static_cast<size_t>(index)] = couleur;
    ImageCouleurP[static_cast<size_t>(index)]->setStyleSheet(FondDe(couleur));
}

int32_t ChoixCouleur::CouleurP(int index) const { return couleursP_[static_cast<size_t>(index)]; }

void ChoixCouleur::DefinirEchantillon(int32_t couleur)
{
    couleur_ = couleur;
    ImageCouleur->setStyleSheet(FondDe(couleur));
}

void ChoixCouleur::Preparer(int32_t couleur)
{
    DefinirEchantillon(couleur);
    Scroll_B->setValue(ComposanteBleue(couleur));
    Scroll_R->setValue(ComposanteRouge(couleur));
    Scroll_G->setValue(ComposanteVerte(couleur));
    // Rewrites all six numbers, since sliders that did not move ran no handler.
    EcrireNombres(*Scroll_B, *Label_BD, *Label_BH);
    EcrireNombres(*Scroll_G, *Label_GD, *Label_GH);
    EcrireNombres(*Scroll_R, *Label_RD, *Label_RH);
    Label_Nom->setText(QString::fromStdString(NomCouleur(couleur_, langue_)));
}

void ChoixCouleur::EcrireNombres(const QScrollBar& curseur, QLabel& decimal, QLabel& hexadecimal)
{
    decimal.setText(QString::number(curseur.value()));
    // Example: 171 is shown as "AB".
    hexadecimal.setText(QString::number(curseur.value(), 16).toUpper());
}

void ChoixCouleur::SuivreCurseur(const QScrollBar& curseur, QLabel& decimal, QLabel& hexadecimal)
{
    EcrireNombres(curseur, decimal, hexadecimal);
    // Example: R 255, G 128, B 0 gives 255 + 256 × 128 = 33023.
    DefinirEchantillon(Scroll_R->value() + 256 * Scroll_G->value() + 65536 * Scroll_B->value());
    Label_Nom->setText(QString::fromStdString(NomCouleur(couleur_, langue_)));
}

void ChoixCouleur::Scroll_R_Change() { SuivreCurseur(*Scroll_R, *Label_RD, *Label_RH); }

void ChoixCouleur::Scroll_G_Change() { SuivreCurseur(*Scroll_G, *Label_GD, *Label_GH); }

void ChoixCouleur::Scroll_B_Change() { SuivreCurseur(*Scroll_B, *Label_BD, *Label_BH); }

void ChoixCouleur::ImageCouleurP_Click(int index)
{
    const int32_t couleur = CouleurP(index);
    Scroll_R->setValue(ComposanteRouge(couleur));
    Scroll_G->setValue(ComposanteVerte(couleur));
    Scroll_B->setValue(ComposanteBleue(couleur));
}

// Tag "OK" is the only answer the caller takes as acceptance.
void ChoixCouleur::CD_OK_Click() { Masquer("OK"); }

// An empty Tag, the same as after Form_Load, means cancel.
void ChoixCouleur::CD_Annuler_Click() { Masquer(QString()); }
