/*
 * Builds and runs the ID page of the translation window. A chosen category fills a four-column
 * grid: a tick picture, the ID in the start language, the ID in the other language, and the
 * 1-based position of the type in the edited library. The run applies the search and replace to
 * each ticked type through TraduireID, using the position column to find each row's type. It then
 * enables the Save entry and calls RechDoublons.
 */
#include "ui/typeeditor/TypeCompoEditTrad.h"

#include "core/language/CleMessage.h"
#include "core/model/EtatApplication.h"
#include "core/typeeditor/TraductionID.h"
#include "ui/common/CreerControle.h"
#include "ui/common/Twips.h"
#include "ui/typeeditor/GrilleTraduction.h"
#include "ui/typeeditor/TypeCompoEditChoixCateg.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr CleMessage FREN{"TypeCompoEditTrad", "FR->EN"};
constexpr CleMessage ENFR{"TypeCompoEditTrad", "EN->FR"};
constexpr CleMessage ENEN{"TypeCompoEditTrad", "EN->EN"};
constexpr CleMessage FRFR{"TypeCompoEditTrad", "FR->FR"};

} // namespace

// Column 0 holds the tick picture, 1 and 2 the two IDs, 3 the type's position. Two rows keep a
// header and one empty data row before any category is chosen.
void TypeCompoEditTrad::CreerPageID()
{
    QFrame* cadre = Cadre[1];
    ChoisirCateg = CreerControle<QPushButton>(cadre, "ChoisirCateg", "Choisir une catégorie...");
    ChoixCateg = CreerControle<QLineEdit>(cadre, "ChoixCateg");
    ChoixCateg->setReadOnly(true);
    Label3 = CreerControle<QLabel>(cadre, "Label3", "Cochez les ID à traduire (colonne de gauche) :");
    Label3->setAlignment(Qt::AlignCenter);
    GrilleID = CreerControle<GrilleTraduction>(cadre, "GrilleID", 4);
    GrilleID->SetRows(2);
    OptFREN = CreerControle<QRadioButton>(cadre, "OptFREN", "Recherche FR -> Résultat EN");
    OptENEN = CreerControle<QRadioButton>(cadre, "OptENEN", "Recherche EN -> Résultat EN");
    OptFREN->setChecked(true);
    Label1 = CreerControle<QLabel>(cadre, "Label1", "Rechercher :");
    TexteRech = CreerControle<QLineEdit>(cadre, "TexteRech");
    Casse = CreerControle<QCheckBox>(cadre, "Casse", "Respecter la casse");
    Label4 = CreerControle<QLabel>(cadre, "Label4", "Remplacer :");
    TexteRep = CreerControle<QLineEdit>(cadre, "TexteRep");
    TraduireID = CreerControle<QPushButton>(cadre, "TraduireID", "Lancer la traduction");
    Placer(*ChoisirCateg, 60, 60, 2955, 375);
    Placer(*ChoixCateg, 3120, 60, 2955, 375);
    Placer(*Label3, 60, 600, 6015, 315);
    Placer(*GrilleID, 60, 900, LargeurGrille, 2475);
    Placer(*OptFREN, 60, 3420, 2955, 375);
    Placer(*OptENEN, 3120, 3420, 2955, 375);
    Placer(*Label1, 60, 3960, 1335, 315);
    Placer(*TexteRech, 1440, 3900, 2055, 375);
    Placer(*Casse, 3660, 3900, 2415, 375);
    Placer(*Label4, 60, 4380, 1335, 315);
    Placer(*TexteRep, 1440, 4320, 2055, 375);
    Placer(*TraduireID, 3660, 4320, 2415, 375);

    GrilleID->KeyPress = [this](int touche) { GrilleID_KeyPress(touche); };
    GrilleID->MouseUp = [this](Qt::MouseButton bouton, int ligne) { GrilleID_MouseUp(bouton, ligne); };
    GrilleID->MouseMove = [this](int ligne, int colonne) { GrilleID_MouseMove(ligne, colonne); };
    connect(ChoisirCateg, &QPushButton::clicked, this, [this] { ChoisirCateg_Click(); });
    connect(TraduireID, &QPushButton::clicked, this, [this] { TraduireID_Click(); });
}

TypeCompoEditChoixCateg& TypeCompoEditTrad::ChoixCategorie()
{
    // Made again when absent or unloaded by its close box, so the caller always gets a live
    // dialog.
    if (!choixCateg_ || choixCateg_->Decharge())
        choixCateg_ = std::make_unique<TypeCompoEditChoixCateg>(
            services_.Etat.Langue, services_.Etat.Espace.EspaceTravail, services_.Afficheur, edites_, this);
    return *choixCateg_;
}

void TypeCompoEditTrad::LegendesDirections()
{
    // With a French start the options read FR->EN and EN->EN; with an English start, EN->FR and
    // FR->FR. The first option always searches in the start language.
    OptFREN->setText(Mot(DepartIDFR ? FREN : ENFR));
    OptENEN->setText(Mot(DepartIDFR ? ENEN : FRFR));
}

void TypeCompoEditTrad::ChoisirCateg_Click()
{
    TypeCompoEditChoixCateg& choix = ChoixCategorie();
    choix.Show1(DepartIDFR);
    // An empty Tag means the chooser was cancelled; the chosen category and the grid stay as they
    // were.
    if (choix.Tag.isEmpty())
        return;
    ChoixCateg->setText(choix.Tag);
    // Records, from the chooser's FR option, which language the chosen name is in; it reaches
    // IDsDeCategorie as a French flag.
    ChoixCateg_Tag = choix.CategFR->isChecked() ? "FR" : "EN";
    RemplirGrilleID();
}

void TypeCompoEditTrad::RemplirGrilleID()
{
    // Set on every fill, the clearing one included. GrilleID_MouseUp then swallows the grid's next
    // mouse-up once.
    GrilleIDRemplie = true;
    if (ChoixCateg_Tag.isEmpty()) {
        ChoixCateg->clear();
        GrilleID->Vider();
        return;
    }
    // The grid is hidden during the refill and shown at the end; processEvents lets the hide take
    // effect before the work.
    GrilleID->hide();
    GrilleID->Vider();
    GrilleID->SetRows(2);
    QCoreApplication::processEvents();
    EcrireEntetes(*GrilleID, DepartIDFR);
    const auto lignes =
        IDsDeCategorie(edites_, ChoixCateg->text().toStdString(), ChoixCateg_Tag == "FR", DepartIDFR);
    // One header row plus one row per ID, never fewer than two. Three IDs give 4 rows; none gives
    // 2, with an empty data row that has no position.
    GrilleID->SetRows(std::max(static_cast<int>(lignes.size()) + 1, 2));
    for (size_t i = 0; i < lignes.size(); ++i) {
        const int ligne = static_cast<int>(i) + 1;
        GrilleID->SetTextMatrix(ligne, 1, QString::fromStdString(lignes[i].depart));
        GrilleID->SetTextMatrix(ligne, 2, QString::fromStdString(lignes[i].autre));
        GrilleID->AlignerAGauche(ligne, 1);
        GrilleID->AlignerAGauche(ligne, 2);
        GrilleID->SetCellPicture(ligne, 0, coche_);
        GrilleID->SetTextMatrix(ligne, 3, QString::number(lignes[i].position));
    }
    GrilleID->show();
}

void TypeCompoEditTrad::GrilleID_KeyPress(int KeyAscii)
{
    if ((KeyAscii == ToucheEspace || KeyAscii == ToucheEntree) && GrilleID->Row() >= 1 && GrilleID->Col() == 0)
        BasculerCoche(*GrilleID, GrilleID->Row());
}

void TypeCompoEditTrad::GrilleID_MouseUp(Qt::MouseButton bouton, int ligne)
{
    if (GrilleIDRemplie) {
        GrilleIDRemplie = false;
        return;
    }
    // Only left clicks in the tick column count. A click on the header row inverts every tick; a
    // click on a data row toggles the grid's current row, not the row passed in.
    if (bouton != Qt::LeftButton || GrilleID->Col() != 0)
        return;
    if (ligne == 0)
        InverserCoches(*GrilleID);
    else if (ligne >= 1 && GrilleID->Row() >= 1)
        BasculerCoche(*GrilleID, GrilleID->Row());
}

void TypeCompoEditTrad::GrilleID_MouseMove(int ligne, int colonne) { SignalerTitre(*GrilleID, ligne, colonne); }

void TypeCompoEditTrad::TraduireID_Click()
{
    GrilleID->hide();
    QCoreApplication::processEvents();
    const std::string rech = TexteRech->text().toStdString();
    const std::string replac = TexteRep->text().toStdString();
    // Row 0 is the header. An unticked row has no picture in column 0.
    for (int ligne = 1; ligne < GrilleID->Rows(); ++ligne) {
        if (!GrilleID->CellPicture(ligne, 0))
            continue;
        // The empty row of a category without types has no position.
        bool lue = false;
        const size_t position = GrilleID->TextMatrix(ligne, 3).toULongLong(&lue);
        // A row is used only if its position text parses and lies between 1 and the library size.
        // Position 1 is edites_[0].
        if (!lue || position < 1 || position > edites_.size())
            continue;
        const auto ecrit =
            ::TraduireID(*edites_[position - 1], DepartIDFR, OptFREN->isChecked(), rech, replac, Casse->isChecked());
        // Only a type that TraduireID reports as rewritten gets its new ID shown in column 2.
        if (ecrit)
            GrilleID->SetTextMatrix(ligne, 2, QString::fromStdString(*ecrit));
    }
    // The library is marked modified and clashes are reported even when no row was ticked.
    enregistrer_.setEnabled(true);
    RechDoublons();
    GrilleID->show();
}
