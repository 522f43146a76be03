/*
 * The reference and value editor used by the bill of materials. The caller fills TxtRef and
 * TxtValeur, clears Tag, shows the dialog, and reads the edits back when Tag is not empty. Each
 * button closes the dialog through Masquer, with "", "OK" or "OKVERIF" as the Tag. The window has
 * a fixed size, but its width is recomputed at each showing to fit the wide button's translated
 * caption.
 */
#include "ui/dossier/PropsNom.h"

#include "ui/common/CreerControle.h"
#include "ui/common/ElargirPourTextes.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/common/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

// In twips.
constexpr double LargeurFenetre = 4230;
// Design width of the wide button, and the width that ElargirDepuisConception measures its caption
// against.
constexpr double LargeurBoutonVerif = 3975;

} // namespace

PropsNom::PropsNom(const Langue& langue, const RectangleTwips& espaceTravail, QWidget* parent)
    : DialogueModal(parent), langue_(langue), espaceTravail_(espaceTravail)
{
    setObjectName("PropsNom");
    setWindowTitle("Nomenclature - Modifier");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A fixed 4230 × 1980 twips. Form_Load places the window using the same height.
    setFixedSize(PixelsX(LargeurFenetre, *this), PixelsY(1980, *this));
    auto placer = [this](double x, double y, double l, double h) {
        return RectanglePixels(RectangleTwips{x, y, l, h}, *this);
    };

    auto* label1 = CreerControle<QLabel>(this, "Label1", "Réference (nom) :");
    // Controls sit in two columns, at x 120 and x 2160, each 1935 twips wide. The wide button
    // spans both columns.
    label1->setGeometry(placer(120, 120, 1935, 255));
    TxtRef = CreerControle<QLineEdit>(this, "TxtRef");
    TxtRef->setGeometry(placer(120, 405, 1935, 315));
    auto* label2 = CreerControle<QLabel>(this, "Label2", "Valeur :");
    label2->setGeometry(placer(2160, 120, 1935, 255));
    TxtValeur = CreerControle<QLineEdit>(this, "TxtValeur");
    TxtValeur->setGeometry(placer(2160, 405, 1935, 315));

    BoutonAnnuler = CreerControle<QPushButton>(this, "BoutonAnnuler", "Annuler");
    BoutonAnnuler->setGeometry(placer(120, 840, 1935, 375));
    BoutonOK = CreerControle<QPushButton>(this, "BoutonOK", "Modifier");
    BoutonOK->setGeometry(placer(2160, 840, 1935, 375));
    // OK is the default button, so Enter accepts with "OK" rather than "OKVERIF".
    BoutonOK->setDefault(true);
    BoutonOKVerif =
        CreerControle<QPushButton>(this, "BoutonOKVerif", "Modifier et revérifier l'existance de doublons");
    BoutonOKVerif->setGeometry(placer(120, 1320, LargeurBoutonVerif, 375));

    connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { BoutonAnnuler_Click(); });
    connect(BoutonOK, &QPushButton::clicked, this, [this] { BoutonOK_Click(); });
    connect(BoutonOKVerif, &QPushButton::clicked, this, [this] { BoutonOKVerif_Click(); });
}

void PropsNom::Form_Load()
{
    AppliquerLangueFeuille(langue_, *this);
    // Translation comes first, so placement works with the window as translated.
    PlacerFenetre(*this, 0, LargeurFenetre, 1980, espaceTravail_);
}

void PropsNom::showEvent(QShowEvent* evenement)
{
    DialogueModal::showEvent(evenement);
    // Every opening starts on the reference, its text selected as at the
    // first, whichever control the last use ended on.
    if (!evenement->spontaneous())
        TxtRef->setFocus(Qt::TabFocusReason);
    // The wide button's caption, in the language loaded, may need more than
    // its design width: the window grows with it.
    setFixedWidth(PixelsX(LargeurFenetre, *this) +
                  ElargirDepuisConception(*BoutonOKVerif, PixelsX(LargeurBoutonVerif, *this)));
}

void PropsNom::BoutonAnnuler_Click() { Masquer(""); }
void PropsNom::BoutonOK_Click() { Masquer("OK"); }
// Grille_MouseUp reads these Tags: an empty Tag is a cancel, and "OKVERIF" also runs the duplicate
// check again.
void PropsNom::BoutonOKVerif_Click() { Masquer("OKVERIF"); }
