/*
 * Builds the print-rules dialog: a colour or black-and-white choice, with black and white
 * preselected, a printer list and two buttons, all placed in twips. Before each showing and at
 * load, the window widens to fit the option captions. OK hides it with Tag "OK". Annuler, Escape
 * and the close box all hide it with Tag "Annuler".
 */
#include "ui/typeeditor/RegleImpr.h"

#include "core/model/EtatApplication.h"
#include "ui/common/CreerControle.h"
#include "ui/common/ElargirPourTextes.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/common/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

constexpr double LargeurFenetre = 3030;
constexpr double LargeurOption = 1272;

} // namespace

RegleImpr::RegleImpr(const ServicesFenetres& services, QWidget* parent) : DialogueDechargeable(parent), services_(services)
{
    setObjectName("RegleImpr");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8("Imprimer Règles"));
    ImpCoul = CreerControle<QRadioButton>(this, "ImpCoul", "Couleur");
    ImpNB = CreerControle<QRadioButton>(this, "ImpNB", "Noir et Blanc");
    ImpNB->setChecked(true);
    Label1 = CreerControle<QLabel>(this, "Label1", "Imprimante :");
    ChoixImpr = CreerControle<QComboBox>(this, "ChoixImpr");
    ButOK = CreerControle<QPushButton>(this, "ButOK", "OK");
    ButOK->setDefault(true);
    ButAnnuler = CreerControle<QPushButton>(this, "ButAnnuler", "Annuler");

    // Converts a twip rectangle to pixels for this window.
    const auto placer = [this](QWidget* controle, double gauche, double haut, double largeur, double hauteur) {
        controle->setGeometry(RectanglePixels(RectangleTwips{gauche, haut, largeur, hauteur}, *this));
    };
    placer(ImpCoul, 120, 60, LargeurOption, 312);
    placer(ImpNB, 1620, 60, LargeurOption, 312);
    placer(Label1, 60, 480, 2895, 255);
    placer(ChoixImpr, 60, 780, 2892, 315);
    placer(ButOK, 60, 1200, 1392, 432);
    placer(ButAnnuler, 1560, 1200, 1392, 435);
    setFixedSize(PixelsX(LargeurFenetre, *this), PixelsY(1710, *this));

    connect(ButOK, &QPushButton::clicked, this, [this] { ButOK_Click(); });
    connect(ButAnnuler, &QPushButton::clicked, this, [this] { ButAnnuler_Click(); });
}

void RegleImpr::AjusterLargeur()
{
    // The given widths suit the original font; a caption in ours, or in
    // another language, may need more, and the window grows with it.
    for (QRadioButton* option : {ImpCoul, ImpNB})
        ElargirDepuisConception(*option, PixelsX(LargeurOption, *this));
    // The width is the right edge of ImpNB plus a margin equal to ImpCoul's left one. At design
    // sizes that is 1620 + 1272 + 120 = 3012 twips, below 3030, so the design width stands until a
    // caption widens an option.
    setFixedWidth(std::max(PixelsX(LargeurFenetre, *this), ImpNB->geometry().right() + ImpCoul->x()));
}

void RegleImpr::showEvent(QShowEvent* evenement)
{
    // The width is adjusted before the base shows the window, so the window never appears at its
    // old width.
    AjusterLargeur();
    DialogueDechargeable::showEvent(evenement);
}

void RegleImpr::Form_Load()
{
    AppliquerLangueFeuille(services_.Etat.Langue, *this);
    // The language is applied first, since translated captions decide the width.
    AjusterLargeur();
    // The window is placed by its actual, possibly widened, size converted back to twips.
    PlacerFenetre(*this, 0, TwipsX(width(), *this), TwipsY(height(), *this), services_.Etat.Espace.EspaceTravail);
}

void RegleImpr::ButOK_Click() { Masquer("OK"); }

void RegleImpr::ButAnnuler_Click() { Masquer("Annuler"); }

// Escape and the close box take the same path as Annuler, so Tag reads "Annuler".
void RegleImpr::reject() { ButAnnuler_Click(); }

