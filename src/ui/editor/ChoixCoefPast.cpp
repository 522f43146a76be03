#include "ui/editor/ChoixCoefPast.h"

#include "core/editor/ApercuCoefPast.h"
#include "core/editor/TexteCoefPast.h"
#include "core/model/Couches.h"
#include "core/model/VueCircuit.h"
#include "ui/common/CreerControle.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/common/Twips.h"
#include "ui/common/BoiteImage.h"
#include "ui/editor/DessinMolette.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/TraductionFeuilles.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace {

// Places in twips.
constexpr double LargeurFenetre = 3255;
constexpr double HauteurFenetre = 2955;
constexpr double Marge = 90;
constexpr double CoteBouton = 315;
constexpr double HauteurMolette = 1755;
constexpr double EcartMolettes = 90;
constexpr double HauteurValeur = 300;
constexpr double HautBoutonsPas = Marge + HauteurValeur + EcartMolettes;
constexpr double HautMolettes = HautBoutonsPas + CoteBouton;
constexpr double GaucheExemple = 1755;
constexpr double LargeurExemple = 1395;
constexpr double HauteurBouton = 375;

constexpr const char* NomsImg[] = {"Img1000", "Img100", "Img10", "Img1"};
constexpr const char* NomsButP[] = {"ButP1000", "ButP100", "ButP10", "ButP1"};
constexpr const char* NomsButM[] = {"ButM1000", "ButM100", "ButM10", "ButM1"};
constexpr const char* InfosButP[] = {"+100", "+10", "+1", "+0,1"};
constexpr const char* InfosButM[] = {"-100", "-10", "-1", "-0,1"};

double GaucheMolette(std::size_t i) { return Marge + static_cast<double>(i) * (CoteBouton + EcartMolettes); }

} // namespace

ChoixCoefPast::ChoixCoefPast(const Langue& langue, const VueCircuit& vue, AfficheurModal& afficheur,
                             QWidget* parent)
    : DialogueModal(parent), langue_(langue), vue_(vue), afficheur_(afficheur)
{
    setObjectName("ChoixCoefPast");
    setWindowTitle("Coefficient calibre pastilles");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(PixelsX(LargeurFenetre, *this), PixelsY(HauteurFenetre, *this));
    CreerControles();
    DessinerMolettes();
    AffValeur();
}

// Msg_CoefPast places the popup at each use.
void ChoixCoefPast::Form_Load() { AppliquerLangueFeuille(langue_, *this); }

void ChoixCoefPast::CreerControles()
{
    auto placer = [this](double x, double y, double l, double h) {
        return RectanglePixels(RectangleTwips{x, y, l, h}, *this);
    };

    Valeur = CreerControle<QLabel>(this, "Valeur");
    Valeur->setAlignment(Qt::AlignCenter);
    Valeur->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Valeur->setToolTip("Double cliquez ici pour ramener le coefficient à 100%");
    Valeur->setGeometry(placer(Marge, Marge, GaucheMolette(3) + CoteBouton - Marge, HauteurValeur));
    Valeur->installEventFilter(this);

    for (std::size_t i = 0; i < Img.size(); ++i) {
        const double x = GaucheMolette(i);
        const int molette = static_cast<int>(i);
        ButP[i] = CreerControle<QPushButton>(this, NomsButP[i], QString::fromUtf8("\u25B2"));
        ButP[i]->setToolTip(InfosButP[i]);
        ButP[i]->setGeometry(placer(x, HautBoutonsPas, CoteBouton, CoteBouton));
        Img[i] = CreerControle<BoiteImage>(this, NomsImg[i]);
        Img[i]->Placer(placer(x, HautMolettes, CoteBouton, HauteurMolette));
        ButM[i] = CreerControle<QPushButton>(this, NomsButM[i], QString::fromUtf8("\u25BC"));
        ButM[i]->setToolTip(InfosButM[i]);
        ButM[i]->setGeometry(placer(x, HautMolettes + HauteurMolette, CoteBouton, CoteBouton));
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
    Exemple->Placer(placer(GaucheExemple, Marge, LargeurExemple, HauteurMolette));
    Exemple->Image().FillStyle(SurfaceDessin::RemplissagePlein);

    const double hautBoutons = Marge + HauteurMolette + 2 * EcartMolettes;
    BoutonAnnuler = CreerControle<QPushButton>(this, "BoutonAnnuler", "Annuler");
    BoutonAnnuler->setGeometry(placer(GaucheExemple, hautBoutons, LargeurExemple, HauteurBouton));
    BoutonOK = CreerControle<QPushButton>(this, "BoutonOK", "OK");
    BoutonOK->setGeometry(placer(GaucheExemple, hautBoutons + HauteurBouton + EcartMolettes, LargeurExemple,
                                 HauteurBouton));
    BoutonOK->setDefault(true);
    connect(BoutonOK, &QPushButton::clicked, this, &ChoixCoefPast::BoutonOK_Click);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &ChoixCoefPast::BoutonAnnuler_Click);
}

void ChoixCoefPast::DessinerMolettes()
{
    const QColor fond = palette().color(QPalette::Window);
    const auto couleurFond = static_cast<uint32_t>(CouleurRGB(fond.red(), fond.green(), fond.blue()));
    Exemple->Image().BackColor(couleurFond);
    // Drawn once, then given to the other wheels as their picture.
    DessinerMolette(Img[0]->Image(), couleurFond);
    for (std::size_t i = 1; i < Img.size(); ++i)
        Img[i]->Image().PaintPicture(Img[0]->Image(), 0, 0);
}

int16_t ChoixCoefPast::Msg_CoefPast(const int16_t& AncienCoefPast, float& WindowsCX, float& WindowsCY)
{
    Charger();
    Molettes.CoefCourant = AncienCoefPast;
    AffValeur();
    WindowsCX = std::max(0.0f, static_cast<float>(WindowsCX - LargeurFenetre / 2));
    WindowsCY = std::max(0.0f, static_cast<float>(WindowsCY - HauteurFenetre / 2));
    move(PixelsX(WindowsCX, *this), PixelsY(WindowsCY, *this));
    Tag.clear();
    // A button pressed last time may have kept Enter.
    BoutonOK->setDefault(true);
    afficheur_.Afficher(*this);
    return Tag == "OK" ? Molettes.CoefCourant : AncienCoefPast;
}

void ChoixCoefPast::BoutonOK_Click() { Masquer("OK"); }

void ChoixCoefPast::BoutonAnnuler_Click() { Masquer(QString()); }

void ChoixCoefPast::Valeur_DblClick()
{
    if (Molettes.DoubleCliquer())
        AffValeur();
}

void ChoixCoefPast::But_Click(int molette, bool monter)
{
    if (Molettes.Bouton(molette, monter))
        AffValeur();
}

void ChoixCoefPast::Img_MouseMove(int molette, int16_t boutons, double y)
{
    if (Molettes.DeplacerMolette(molette, boutons, y))
        AffValeur();
}

void ChoixCoefPast::AffValeur()
{
    Valeur->setText(QString::fromStdString(TexteCoefPast(Molettes.CoefCourant, SeparateurDecimal())));
    AffApercu();
}

void ChoixCoefPast::AffApercu()
{
    ImageQt& image = Exemple->Image();
    image.Cls();
    for (const CercleApercu& cercle :
         CerclesApercuCoef(Molettes.CoefCourant, vue_.EchelleBase, image.ScaleWidth(), image.ScaleHeight())) {
        image.FillColor(cercle.Couleur);
        image.Circle(static_cast<float>(cercle.X), static_cast<float>(cercle.Y), static_cast<float>(cercle.Rayon),
                     cercle.Couleur);
    }
    image.Refresh();
}

bool ChoixCoefPast::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == Valeur && evenement->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
        Valeur_DblClick();
        return true;
    }
    return DialogueModal::eventFilter(objet, evenement);
}

void ChoixCoefPast::closeEvent(QCloseEvent* evenement)
{
    Molettes.DernierY = {};
    Molettes.Cumul = {};
    DialogueModal::closeEvent(evenement);
}
