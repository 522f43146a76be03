/*
 * The coefficient popup: a window around a CadreCoefPast, whose wheel state and controls it
 * exposes under its own member names. Msg_CoefPast loads the window, shows the old value and
 * centres the window on the given point. It then clears Tag, shows the window modally, and returns
 * the new coefficient only after OK. Closing the window makes the wheels forget their drag.
 */
#include "ui/editor/ChoixCoefPast.h"

#include "ui/common/CreerControle.h"
#include "ui/common/Twips.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/TraductionFeuilles.h"

#include <QCloseEvent>
#include <QPushButton>

#include <algorithm>

namespace {

// Places in twips.
constexpr double LargeurFenetre = 3255;
// The 3255 × 2955 twips window holds the 3150 × 2865 frame built with HauteurMolette.
constexpr double HauteurFenetre = 2955;
constexpr double Marge = 90;
constexpr double HauteurMolette = 1755;
constexpr double EcartMolettes = 90;
constexpr double GaucheExemple = 1755;
constexpr double LargeurExemple = 1395;
constexpr double HauteurBouton = 375;

} // namespace

ChoixCoefPast::ChoixCoefPast(const Langue& langue, const VueCircuit& vue, AfficheurModal& afficheur,
                             QWidget* parent)
    : DialogueModal(parent), Cadre(new CadreCoefPast(vue, HauteurMolette, this)), Molettes(Cadre->Molettes),
      Valeur(Cadre->Valeur), Img(Cadre->Img), ButP(Cadre->ButP), ButM(Cadre->ButM), Exemple(Cadre->Exemple),
      langue_(langue), afficheur_(afficheur)
{
    setObjectName("ChoixCoefPast");
    setWindowTitle("Coefficient calibre pastilles");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(PixelsX(LargeurFenetre, *this), PixelsY(HauteurFenetre, *this));
    CreerControles();
}

// Msg_CoefPast places the popup at each use.
void ChoixCoefPast::Form_Load() { AppliquerLangueFeuille(langue_, *this); }

void ChoixCoefPast::CreerControles()
{
    auto placer = [this](double x, double y, double l, double h) {
        return RectanglePixels(RectangleTwips{x, y, l, h}, *this);
    };

    // The buttons sit under the preview: Annuler at 90 + 1755 + 180 = 2025 twips, OK at 2025 + 375
    // + 90 = 2490, ending at 2865.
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

int16_t ChoixCoefPast::Msg_CoefPast(const int16_t& AncienCoefPast, float& WindowsCX, float& WindowsCY)
{
    Charger();
    Cadre->Montrer(AncienCoefPast);
    // The point in twips is turned into the top-left corner and written back to the caller. For
    // example, a CX of 1000 minus half the width (1627.5) clamps to 0.
    WindowsCX = std::max(0.0f, static_cast<float>(WindowsCX - LargeurFenetre / 2));
    WindowsCY = std::max(0.0f, static_cast<float>(WindowsCY - HauteurFenetre / 2));
    move(PixelsX(WindowsCX, *this), PixelsY(WindowsCY, *this));
    Tag.clear();
    // A button pressed last time may have kept Enter.
    BoutonOK->setDefault(true);
    afficheur_.Afficher(*this);
    // Cancel, or any close without OK, returns the old value unchanged.
    return Tag == "OK" ? Molettes.CoefCourant : AncienCoefPast;
}

void ChoixCoefPast::BoutonOK_Click() { Masquer("OK"); }

void ChoixCoefPast::BoutonAnnuler_Click() { Masquer(QString()); }

void ChoixCoefPast::closeEvent(QCloseEvent* evenement)
{
    // Closing from the title bar also clears the wheels' drag memory, so the next opening starts
    // without a pending drag.
    Cadre->Oublier();
    DialogueModal::closeEvent(evenement);
}
