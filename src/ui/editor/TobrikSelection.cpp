/*
 * Builds the multiple-selection panel and routes its buttons to CommandesSelection. Each click
 * makes a fresh CommandesSelection over the shared switcher, state, message box and window. After
 * a style choice, the radio buttons are set again from Aiguillage.Selection.StyleRectangle. The
 * explanation text changes only when Deplacer, Coller or a style choice is accepted. Cut and
 * Delete also refresh the save state once they have changed the board.
 */
#include "ui/editor/Tobrik.h"

#include "core/editor/CommandesSelection.h"
#include "core/model/EtatApplication.h"
#include "ui/common/CreerControle.h"

#include <QAction>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A caption with the label's default font, made bold when `gras` is set.
QLabel* Titre(QWidget* panneau, const char* nom, const char* legende, bool gras)
{
    auto* label = CreerControle<QLabel>(panneau, nom, legende);
    QFont police = label->font();
    police.setBold(gras);
    label->setFont(police);
    return label;
}

// `info` becomes the tooltip; a button built without it gets an empty tooltip.
QPushButton* Bouton(QWidget* panneau, const char* nom, const char* legende, const char* info = "")
{
    auto* bouton = CreerControle<QPushButton>(panneau, nom, legende);
    bouton->setToolTip(info);
    // A click on the board must not press the last button again with Enter.
    bouton->setAutoDefault(false);
    return bouton;
}

} // namespace

void Tobrik::CreerPanneauSelection()
{
    // The multiple-selection mode's panel, indexed by mode number like the other option panels.
    QFrame* panneau = OptionsMode[ModesSouris::SelectionMultiple];
    Label1 = Titre(panneau, "Label1", "Sélection :", true);
    MM_SelectTout = Bouton(panneau, "MM_SelectTout", "Tous", "Cliquez ici pour sélectionner tous les objets");
    MM_SelectRien = Bouton(panneau, "MM_SelectRien", "Aucun", "Cliquez ici pour désélectionner tous les objets");
    Label2 = Titre(panneau, "Label2", "Avec la souris ...", false);
    MM_SelectStyleRect = CreerControle<QRadioButton>(panneau, "MM_SelectStyleRect", "... par rectangle");
    MM_SelectStyleUn = CreerControle<QRadioButton>(panneau, "MM_SelectStyleUn", "... un par un");
    // "One by one" is checked at start; ChoisirStyle later sets both buttons to the style actually
    // in force.
    MM_SelectStyleUn->setChecked(true);
    Label6 = Titre(panneau, "Label6", "Opérations :", true);
    MM_Deplacer = Bouton(panneau, "MM_Deplacer", "Déplacer");
    MM_Couper = Bouton(panneau, "MM_Couper", "Couper");
    MM_Copier = Bouton(panneau, "MM_Copier", "Copier");
    MM_Coller = Bouton(panneau, "MM_Coller", "Coller");
    MM_Supprimer = Bouton(panneau, "MM_Supprimer", "Supprimer");
    MM_Explications = CreerControle<QLabel>(panneau, "MM_Explications");
    MM_Explications->setToolTip("Ce que le logiciel attend de vous est écrit ici");
    MM_Explications->setWordWrap(true);
    MM_Explications->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The column becomes the panel's layout. The explanation gets stretch 1, so it takes the
    // height left under the buttons.
    auto* colonne = new QVBoxLayout(panneau);
    for (QWidget* controle : std::initializer_list<QWidget*>{
             Label1, MM_SelectTout, MM_SelectRien, Label2, MM_SelectStyleRect, MM_SelectStyleUn, Label6, MM_Deplacer,
             MM_Couper, MM_Copier, MM_Coller, MM_Supprimer})
        colonne->addWidget(controle);
    colonne->addWidget(MM_Explications, 1);

    connect(MM_SelectTout, &QPushButton::clicked, this, [this] { MM_SelectTout_Click(); });
    connect(MM_SelectRien, &QPushButton::clicked, this, [this] { MM_SelectRien_Click(); });
    connect(MM_SelectStyleRect, &QRadioButton::clicked, this, [this] { MM_SelectStyleRect_Click(); });
    connect(MM_SelectStyleUn, &QRadioButton::clicked, this, [this] { MM_SelectStyleUn_Click(); });
    connect(MM_Deplacer, &QPushButton::clicked, this, [this] { MM_Deplacer_Click(); });
    connect(MM_Couper, &QPushButton::clicked, this, [this] { MM_Couper_Click(); });
    connect(MM_Copier, &QPushButton::clicked, this, [this] { MM_Copier_Click(); });
    connect(MM_Coller, &QPushButton::clicked, this, [this] { MM_Coller_Click(); });
    connect(MM_Supprimer, &QPushButton::clicked, this, [this] { MM_Supprimer_Click(); });
}

// Built anew at each call over the same shared objects, used once and dropped.
CommandesSelection Tobrik::Commandes() { return CommandesSelection(Aiguillage, etat_, boite_, *this); }

void Tobrik::ChoisirStyle(bool rectangle)
{
    const bool faite = Commandes().ChoisirStyle(rectangle);
    // The options show the style in force: a refused choice puts back the
    // one that was down.
    const bool style = Aiguillage.Selection.StyleRectangle;
    MM_SelectStyleRect->setChecked(style);
    MM_SelectStyleUn->setChecked(!style);
    ExpliquerAction(faite);
}

// A refused action leaves the previous explanation in place.
void Tobrik::ExpliquerAction(bool faite)
{
    if (faite)
        MM_Explications->setText(QString::fromStdString(Commandes().Explications()));
}

// Selecting all or none does not touch the explanation.
void Tobrik::MM_SelectTout_Click() { Commandes().SelectionnerTout(); }

void Tobrik::MM_SelectRien_Click() { Commandes().SelectionnerRien(); }

void Tobrik::MM_SelectStyleRect_Click() { ChoisirStyle(true); }

void Tobrik::MM_SelectStyleUn_Click() { ChoisirStyle(false); }

// Deplacer and Coller report whether the action started, and only then does the explanation
// change.
void Tobrik::MM_Deplacer_Click() { ExpliquerAction(Commandes().Deplacer()); }

// Cut and Delete leave the action, and so its explanation, as they were.
void Tobrik::MM_Couper_Click()
{
    Commandes().Couper();
    // The save state is refreshed after the board changes; Copy leaves the board as it is and
    // skips this step.
    ActualiserEnregistrer();
}

void Tobrik::MM_Copier_Click() { Commandes().Copier(); }

void Tobrik::MM_Coller_Click() { ExpliquerAction(Commandes().Coller()); }

void Tobrik::MM_Supprimer_Click()
{
    Commandes().Supprimer();
    ActualiserEnregistrer();
}
