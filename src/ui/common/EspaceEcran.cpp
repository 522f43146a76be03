/*
 * Runs the screen-area dialog over the shared ReglagesEspace. SetWorkArea loads the form, presets
 * the radio buttons from ModeEspace, places the window and shows it modally through the
 * AfficheurModal. The radio buttons only move the window: centred at a fixed size for the screen
 * or the work area, or stretched over the whole work area with the hint label shown for a custom
 * area. Only OK writes the mode (1 screen, 2 work area, 3 custom) back to the settings and the
 * workspace file, and for a custom area it also writes the window's bounded frame; Cancel leaves
 * them untouched.
 */
#include "ui/common/EspaceEcran.h"

#include "core/common/EspaceTravail.h"
#include "core/common/ReglagesEspace.h"
#include "core/language/SignalerEchecEcriture.h"
#include "core/documents/FichierEspaceTravail.h"
#include "core/model/EtatApplication.h"
#include "ui/common/CreerControle.h"
#include "ui/common/PlacerFenetre.h"
#include "ui/common/ServicesFenetres.h"
#include "ui/common/Twips.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/TraductionFeuilles.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The centred dialog's width and height, passed to PlacerFenetre in the slots where
// PlacerSurEspaceTravail passes the work area's Width and Height.
constexpr double LargeurCentree = 4800;
constexpr double HauteurCentree = 3240;

} // namespace

EspaceEcran::EspaceEcran(const ServicesFenetres& services, QWidget* parent)
    : DialogueModal(parent), espace_(services.Etat.Espace), dossierProgramme_(services.DossierProgramme),
      langue_(services.Etat.Langue), boite_(services.Boite), afficheur_(services.Afficheur)
{
    setObjectName("EspaceEcran");
    setWindowTitle("Espace occupé à l'écran");
    setSizeGripEnabled(true);

    OptEcran = CreerControle<QRadioButton>(this, "OptEcran", "Occuper l'écran physique");
    OptWorkArea = CreerControle<QRadioButton>(this, "OptWorkArea", "Occuper toute la surface utile (recommandé)");
    OptWorkArea->setChecked(true);
    OptPerso = CreerControle<QRadioButton>(this, "OptPerso", "Occuper un espace limité personnalisé...");
    LblPerso = CreerControle<QLabel>(this, "LblPerso",
                                     "Redimensionnez cette fenêtre pour qu'elle corresponde à la position et à la "
                                     "surface que Tobrik doit occuper à l'écran.");
    LblPerso->setWordWrap(true);
    LblPerso->hide();
    BtOK = CreerControle<QPushButton>(this, "BtOK", "OK");
    BtOK->setDefault(true);
    BtAnnuler = CreerControle<QPushButton>(this, "BtAnnuler", "Annuler");

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(BtOK);
    boutons->addWidget(BtAnnuler);
    auto* colonne = new QVBoxLayout(this);
    for (QWidget* controle : {static_cast<QWidget*>(OptEcran), static_cast<QWidget*>(OptWorkArea),
                              static_cast<QWidget*>(OptPerso), static_cast<QWidget*>(LblPerso)})
        colonne->addWidget(controle);
    colonne->addStretch();
    colonne->addLayout(boutons);
    // The first size, converted from twips to pixels for this window.
    resize(PixelsX(4680, *this), PixelsY(2730, *this));

    connect(OptEcran, &QRadioButton::clicked, this, &EspaceEcran::OptEcran_Click);
    connect(OptWorkArea, &QRadioButton::clicked, this, &EspaceEcran::OptWorkArea_Click);
    connect(OptPerso, &QRadioButton::clicked, this, &EspaceEcran::OptPerso_Click);
    connect(BtOK, &QPushButton::clicked, this, &EspaceEcran::BtOK_Click);
    connect(BtAnnuler, &QPushButton::clicked, this, &EspaceEcran::BtAnnuler_Click);
}

// SetWorkArea places the dialog at each use.
void EspaceEcran::Form_Load() { AppliquerLangueFeuille(langue_, *this); }

// Mode 3 centres the window on the work area at the fixed size.
void EspaceEcran::PlacerAuCentre() { PlacerFenetre(*this, 3, LargeurCentree, HauteurCentree, espace_.EspaceTravail); }

void EspaceEcran::PlacerSurEspaceTravail()
{
    // Centred at the area's own size: exactly the area.
    const RectangleTwips& zone = espace_.EspaceTravail;
    PlacerFenetre(*this, 3, zone.Width, zone.Height, zone);
}

void EspaceEcran::SetWorkArea()
{
    // The form is loaded before the presets so they act on it. The window is centred first so that
    // an unknown mode, which keeps the last selection, still gets a place.
    Charger();
    PlacerAuCentre();
    switch (espace_.ModeEspace) {
    case 1:
        OptEcran->setChecked(true);
        LblPerso->hide();
        PlacerAuCentre();
        break;
    case 2:
        OptWorkArea->setChecked(true);
        LblPerso->hide();
        PlacerAuCentre();
        break;
    case 3:
        OptPerso->setChecked(true);
        LblPerso->show();
        // A custom area starts from the whole work area, not from the saved custom rectangle, and
        // the user shrinks the window from there.
        PlacerSurEspaceTravail();
        break;
    default:
        // The selection of the last use stays.
        break;
    }
    afficheur_.Afficher(*this);
}

// The screen and the work area place the window alike; only OK tells them apart.
void EspaceEcran::OptEcran_Click() { OptWorkArea_Click(); }

void EspaceEcran::OptWorkArea_Click()
{
    LblPerso->hide();
    // The label's pending hide is processed before the window is placed.
    QApplication::processEvents();
    PlacerAuCentre();
}

void EspaceEcran::OptPerso_Click()
{
    LblPerso->show();
    QApplication::processEvents();
    PlacerSurEspaceTravail();
}

void EspaceEcran::BtOK_Click()
{
    // The work area is the fallback when neither other button is checked. A custom frame,
    // converted to twips, is bounded by the screen's measures before it is kept.
    espace_.ModeEspace = 2;
    if (OptEcran->isChecked())
        espace_.ModeEspace = 1;
    if (OptPerso->isChecked()) {
        espace_.ModeEspace = 3;
        espace_.EspacePerso = BornerEspacePerso(RectangleEnTwips(frameGeometry(), *this), LireMesuresEcran(screen()));
    }
    // The settings in memory are changed even when writing the file fails; the failure is reported
    // with the file's full path.
    if (const std::error_code erreur = SauverEspaceTravail(dossierProgramme_, espace_))
        SignalerEchecEcriture(dossierProgramme_ / NomFichierEspaceTravail, erreur, langue_, boite_);
    Masquer("OK");
}

// An empty result marks a cancel, and nothing is written.
void EspaceEcran::BtAnnuler_Click() { Masquer(QString()); }
