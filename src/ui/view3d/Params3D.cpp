/*
 * Builds the fixed-size 3D options dialog: two check boxes and OK and Annuler buttons, placed from
 * twips converted to pixels. OK hides it through Masquer with "OK", Annuler with an empty text.
 * Each time it is shown it widens to fit the boxes' translated captions. The close box cancels and
 * also sets Decharge, so its owner drops it.
 */
#include "ui/view3d/Params3D.h"

#include "core/common/ReglagesEspace.h"
#include "ui/common/CreerControle.h"
#include "ui/common/ElargirPourTextes.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/Twips.h"
#include "ui/common/TraductionFeuilles.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>

#include <algorithm>

namespace {

// In twips.
constexpr double LargeurFenetre = 2775;
// The design width of both check boxes. It is used both to place them and as the width their
// widening is measured from.
constexpr double LargeurCase = 2535;

} // namespace

Params3D::Params3D(const Langue& langue, const ReglagesEspace& espace, QWidget* parent)
    : DialogueModal(parent), langue_(langue), espace_(espace)
{
    setObjectName("Params3D");
    setWindowTitle("Paramètres 3D");
    // The height stays fixed; the width is fixed again in showEvent after the captions are
    // measured.
    setFixedSize(PixelsX(LargeurFenetre, *this), PixelsY(1455, *this));
    const auto placer = [this](QWidget* controle, double x, double y, double l, double h) {
        controle->setGeometry(RectanglePixels(RectangleTwips{x, y, l, h}, *this));
    };
    CheckP = CreerControle<QCheckBox>(this, "CheckP", "Plaquette solide");
    CheckP->setToolTip("Plus réaliste, mais l'affichage 'Volume' est moins bon");
    placer(CheckP, 120, 60, LargeurCase, 315);
    CheckS = CreerControle<QCheckBox>(this, "CheckS", "Surfaces courbes précises");
    CheckS->setToolTip("Améliore le rendu des cylindres et des tores mais ralentit l'affichage");
    placer(CheckS, 120, 375, LargeurCase, 315);
    BoutonOK = CreerControle<QPushButton>(this, "BoutonOK", "OK");
    BoutonOK->setDefault(true);
    placer(BoutonOK, 120, 780, 1215, 375);
    BoutonAnnuler = CreerControle<QPushButton>(this, "BoutonAnnuler", "Annuler");
    placer(BoutonAnnuler, 1440, 780, 1215, 375);
    connect(BoutonOK, &QPushButton::clicked, this, [this] { Masquer("OK"); });
    connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { Masquer(QString()); });
}

void Params3D::Form_Load()
{
    AppliquerLangueFeuille(langue_, *this);
    PlacerFenetre(*this, 0, 0, 0, espace_.EspaceTravail);
}

void Params3D::showEvent(QShowEvent* evenement)
{
    DialogueModal::showEvent(evenement);
    // The boxes' captions, in the language loaded, may need more than their
    // design width: the window grows with the wider.
    int surplus = 0;
    for (QCheckBox* caseACocher : {CheckP, CheckS})
        surplus = std::max(surplus, ElargirDepuisConception(*caseACocher, PixelsX(LargeurCase, *this)));
    // This starts from the design width each time, so a later shorter language narrows the window
    // again.
    setFixedWidth(PixelsX(LargeurFenetre, *this) + surplus);
}

void Params3D::closeEvent(QCloseEvent* evenement)
{
    // Set before hiding, so it is already true when the owner reads it once the dialog's display
    // returns. The empty text keeps Tag from reading "OK".
    Decharge = true;
    Masquer(QString());
    evenement->accept();
}
