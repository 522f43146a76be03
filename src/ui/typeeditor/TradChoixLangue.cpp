/*
 * Builds the dialog that asks the start language of the quick translation: a label, two options
 * with French checked, and OK and Annuler buttons in a vertical layout. Form_Load translates the
 * captions through the shared language, sizes the dialog to them and places it in the work area.
 * Each later showing sizes it again. OK passes "FR" or "EN" to Masquer, by the option checked, and
 * Annuler passes an empty value.
 */
#include "ui/typeeditor/TradChoixLangue.h"

#include "ui/common/CreerControle.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/TraductionFeuilles.h"
#include "ui/common/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The design's outer size, less the caption and frame of a fixed dialog.
constexpr double LargeurClient = 2790 - 90;
constexpr double HauteurClient = 1770 - 405;

} // namespace

// Both values are held by reference, so the language and the work area given here must outlive the
// dialog.
TradChoixLangue::TradChoixLangue(const Langue& langue, const RectangleTwips& espaceTravail, QWidget* parent)
    : DialogueDechargeable(parent), langue_(langue), espaceTravail_(espaceTravail)
{
    setObjectName("TradChoixLangue");
    setWindowTitle("Choisissez");
    Label1 = CreerControle<QLabel>(this, "Label1", "Choisissez la langue de départ :");
    OptionFR = CreerControle<QRadioButton>(this, "OptionFR", "Français");
    OptionEN = CreerControle<QRadioButton>(this, "OptionEN", "Anglais");
    BoutonOK = CreerControle<QPushButton>(this, "BoutonOK", "OK");
    BoutonAnnuler = CreerControle<QPushButton>(this, "BoutonAnnuler", "Annuler");
    OptionFR->setChecked(true);
    BoutonOK->setDefault(true);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(Label1);
    disposition->addWidget(OptionFR);
    disposition->addWidget(OptionEN);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(BoutonOK);
    boutons->addWidget(BoutonAnnuler);
    disposition->addLayout(boutons);

    connect(BoutonOK, &QPushButton::clicked, this, [this] { BoutonOK_Click(); });
    connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { BoutonAnnuler_Click(); });
}

void TradChoixLangue::AjusterTaille()
{
    // From the design's size: captions shorter than the last ones let it
    // shrink again.
    setMinimumSize(PixelsX(LargeurClient, *this), PixelsY(HauteurClient, *this));
    // Lifts the fixed size of the previous call; otherwise adjustSize could not change it, and a
    // shorter translation would keep the old size.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    // Pins the size just computed, so the user cannot resize the dialog.
    setFixedSize(size());
}

void TradChoixLangue::showEvent(QShowEvent* evenement)
{
    AjusterTaille();
    // Sized before the base showing, so the dialog first appears at its new size.
    DialogueDechargeable::showEvent(evenement);
}

void TradChoixLangue::Form_Load()
{
    AppliquerLangueFeuille(langue_, *this);
    AjusterTaille();
    PlacerFenetre(*this, 0, 0, 0, espaceTravail_);
}

// Any state other than French checked gives "EN".
void TradChoixLangue::BoutonOK_Click() { Masquer(OptionFR->isChecked() ? "FR" : "EN"); }

void TradChoixLangue::BoutonAnnuler_Click() { Masquer({}); }
