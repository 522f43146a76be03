/*
 * The coefficient frame. Every user action goes to MolettesCoef, whose method reports whether the
 * value changed: a double click on the label calls DoubleCliquer, a step button calls Bouton, and
 * a drag on a wheel calls DeplacerMolette. Accepter redraws the label and the preview, then emits
 * CoefChange, only for accepted changes. The wheel picture is drawn once and copied to the other
 * three wheels. Montrer and Oublier act on MolettesCoef without emitting CoefChange.
 */
#include "ui/editor/CadreCoefPast.h"

#include "core/editor/ApercuCoefPast.h"
#include "core/editor/TexteCoefPast.h"
#include "core/model/Couches.h"
#include "core/model/VueCircuit.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/CreerControle.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/common/Twips.h"
#include "ui/editor/DessinMolette.h"

#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Places in twips, within the frame.
constexpr double Marge = 90;
constexpr double CoteBouton = 315;
constexpr double EcartMolettes = 90;
constexpr double HauteurValeur = 300;
// Worked numbers: step-up buttons at 90 + 300 + 90 = 480 twips, wheels at 480 + 315 = 795.
constexpr double HautBoutonsPas = Marge + HauteurValeur + EcartMolettes;
constexpr double HautMolettes = HautBoutonsPas + CoteBouton;
constexpr double GaucheExemple = 1755;
constexpr double LargeurExemple = 1395;

constexpr const char* NomsImg[] = {"Img1000", "Img100", "Img10", "Img1"};
constexpr const char* NomsButP[] = {"ButP1000", "ButP100", "ButP10", "ButP1"};
constexpr const char* NomsButM[] = {"ButM1000", "ButM100", "ButM10", "ButM1"};
constexpr const char* InfosButP[] = {"+100", "+10", "+1", "+0,1"};
constexpr const char* InfosButM[] = {"-100", "-10", "-1", "-0,1"};

// Left edge of wheel i: i = 0 gives 90, and i = 3 gives 90 + 3 × 405 = 1305. The last wheel ends
// at 1620, before the preview at 1755.
double GaucheMolette(std::size_t i) { return Marge + static_cast<double>(i) * (CoteBouton + EcartMolettes); }

} // namespace

CadreCoefPast::CadreCoefPast(const VueCircuit& vue, double hauteurMolette, QWidget* parent)
    : QWidget(parent), vue_(vue)
{
    // The size comes from the static functions. For example, a wheel height of 1755 gives 3150 ×
    // 2865 twips.
    setFixedSize(PixelsX(Largeur(), *this), PixelsY(Hauteur(hauteurMolette), *this));
    CreerControles(hauteurMolette);
    DessinerMolettes();
    AffValeur();
}

double CadreCoefPast::Largeur() { return GaucheExemple + LargeurExemple; }

double CadreCoefPast::Hauteur(double hauteurMolette) { return HautMolettes + hauteurMolette + CoteBouton; }

void CadreCoefPast::CreerControles(double hauteurMolette)
{
    auto placer = [this](double x, double y, double l, double h) {
        return RectanglePixels(RectangleTwips{x, y, l, h}, *this);
    };

    Valeur = CreerControle<QLabel>(this, "Valeur");
    Valeur->setAlignment(Qt::AlignCenter);
    Valeur->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Valeur->setToolTip("Double cliquez ici pour ramener le coefficient à 100%");
    // The label spans from the first wheel's left edge to the last wheel's right edge: 1305 + 315
    // − 90 = 1530 twips wide.
    Valeur->setGeometry(placer(Marge, Marge, GaucheMolette(3) + CoteBouton - Marge, HauteurValeur));
    Valeur->installEventFilter(this);

    for (std::size_t i = 0; i < Img.size(); ++i) {
        const double x = GaucheMolette(i);
        // Wheel index 0 is the thousands wheel and 3 the units wheel, captured separately in each
        // lambda.
        const int molette = static_cast<int>(i);
        ButP[i] = CreerControle<QPushButton>(this, NomsButP[i], QString::fromUtf8("\u25B2"));
        ButP[i]->setToolTip(InfosButP[i]);
        ButP[i]->setGeometry(placer(x, HautBoutonsPas, CoteBouton, CoteBouton));
        Img[i] = CreerControle<BoiteImage>(this, NomsImg[i]);
        Img[i]->Placer(placer(x, HautMolettes, CoteBouton, hauteurMolette));
        ButM[i] = CreerControle<QPushButton>(this, NomsButM[i], QString::fromUtf8("\u25BC"));
        ButM[i]->setToolTip(InfosButM[i]);
        ButM[i]->setGeometry(placer(x, HautMolettes + hauteurMolette, CoteBouton, CoteBouton));
        // Enter stays with OK whichever button was last pressed.
        ButP[i]->setAutoDefault(false);
        ButM[i]->setAutoDefault(false);
        connect(ButP[i], &QPushButton::clicked, this, [this, molette] { But_Click(molette, true); });
        connect(ButM[i], &QPushButton::clicked, this, [this, molette] { But_Click(molette, false); });
        connect(Img[i], &BoiteImage::MouseMove, this,
                [this, molette](int16_t boutons, QPointF position) { Img_MouseMove(molette, boutons, position.y()); });
    }

    Exemple = CreerControle<BoiteImage>(this, "Exemple");
    Exemple->setToolTip("Aperçu");
    Exemple->Placer(placer(GaucheExemple, Marge, LargeurExemple, hauteurMolette));
    // Solid fill, so that AffApercu's circles are drawn filled with their colour.
    Exemple->Image().FillStyle(SurfaceDessin::RemplissagePlein);
}

void CadreCoefPast::DessinerMolettes()
{
    const QColor fond = palette().color(QPalette::Window);
    // The window background colour is passed to the wheel drawing and used for the preview, so
    // both blend into the frame.
    const auto couleurFond = static_cast<uint32_t>(CouleurRGB(fond.red(), fond.green(), fond.blue()));
    Exemple->Image().BackColor(couleurFond);
    // Drawn once, then given to the other wheels as their picture.
    DessinerMolette(Img[0]->Image(), couleurFond);
    for (std::size_t i = 1; i < Img.size(); ++i)
        Img[i]->Image().PaintPicture(Img[0]->Image(), 0, 0);
}

void CadreCoefPast::Montrer(int16_t coef)
{
    // Only the display is updated; no CoefChange is emitted for a value set by the caller.
    Molettes.CoefCourant = coef;
    AffValeur();
}

void CadreCoefPast::Oublier()
{
    // The drag state is reset to its defaults, while CoefCourant is kept.
    Molettes.DernierY = {};
    Molettes.Cumul = {};
}

void CadreCoefPast::Valeur_DblClick() { Accepter(Molettes.DoubleCliquer()); }

void CadreCoefPast::But_Click(int molette, bool monter) { Accepter(Molettes.Bouton(molette, monter)); }

void CadreCoefPast::Img_MouseMove(int molette, int16_t boutons, double y)
{
    Accepter(Molettes.DeplacerMolette(molette, boutons, y));
}

void CadreCoefPast::Accepter(bool accepte)
{
    // A refused change redraws nothing and emits nothing.
    if (!accepte)
        return;
    AffValeur();
    emit CoefChange();
}

void CadreCoefPast::AffValeur()
{
    // The text uses the system's decimal separator.
    Valeur->setText(QString::fromStdString(TexteCoefPast(Molettes.CoefCourant, SeparateurDecimal())));
    AffApercu();
}

void CadreCoefPast::AffApercu()
{
    ImageQt& image = Exemple->Image();
    // The preview is cleared, then filled with the circles CerclesApercuCoef computes for the
    // coefficient, the board's base scale and the picture's size. Each circle is filled with its
    // own colour.
    image.Cls();
    for (const CercleApercu& cercle :
         CerclesApercuCoef(Molettes.CoefCourant, vue_.EchelleBase, image.ScaleWidth(), image.ScaleHeight())) {
        image.FillColor(cercle.Couleur);
        image.Circle(static_cast<float>(cercle.X), static_cast<float>(cercle.Y), static_cast<float>(cercle.Rayon),
                     cercle.Couleur);
    }
    image.Refresh();
}

bool CadreCoefPast::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == Valeur && evenement->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
        Valeur_DblClick();
        // The left double click on the label is consumed here, so the label does not handle it
        // further.
        return true;
    }
    return QWidget::eventFilter(objet, evenement);
}
