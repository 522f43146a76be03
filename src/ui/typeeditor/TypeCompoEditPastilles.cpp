/*
 * Edits the pads and pins of the current component type. The pad step buttons are built from a
 * table. The seven pad and pin fields are reached through ChampDe. Any typed key turns a field
 * pink, and Enter (code 13) parses it, stores the value in the current pad or its pin, writes the
 * stored value back and redraws. The step buttons compute the next text from what the field shows,
 * then apply it as if Enter were pressed. New, Delete, the pin check box and the shape image each
 * change the type, then enable Save and refresh the lists.
 */
#include "ui/typeeditor/TypeCompoEdit.h"

#include "core/common/NombresSaisis.h"
#include "core/model/EtatApplication.h"
#include "core/typeeditor/IconesTypeCompo.h"
#include "core/typeeditor/ReglesPastille.h"
#include "ui/common/AttenteCadre.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/CreerControle.h"
#include "ui/typeeditor/TypeCompoEditChoixImg.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Pink marks a field whose text is typed but not yet applied; white marks one that matches the
// stored value.
const QString FondEdite = "background-color: rgb(255, 204, 204)";
const QString FondApplique = "background-color: white";

std::string Texte(const QLineEdit& champ) { return champ.text().toStdString(); }

} // namespace

void TypeCompoEdit::CreerBoutonsPastille(QWidget& zone)
{
    // One table entry per button: `membre` names the field that receives the created button, and
    // `clic` the handler its click calls, so one loop builds them all.
    struct Bouton {
        QPushButton* TypeCompoEdit::*membre;
        const char* nom;
        const char* texte;
        const char* info;
        double gauche, haut, largeur;
        void (TypeCompoEdit::*clic)();
    };
    // New and Delete at the right; the step buttons in a row under the fields
    // they step.
    const Bouton boutons[] = {
        {&TypeCompoEdit::CD_Pastille_Nouveau, "CD_Pastille_Nouveau", "Nouveau", "Créé une nouvelle pastille", 6780,
         2880, 1200, &TypeCompoEdit::CD_Pastille_Nouveau_Click},
        {&TypeCompoEdit::CD_Pastille_Supprimer, "CD_Pastille_Supprimer", "Supprimer", "Supprime la pastille en cours",
         6780, 3300, 1200, &TypeCompoEdit::CD_Pastille_Supprimer_Click},
        {&TypeCompoEdit::CD_Pastille_Bouger_YMoins, "CD_Pastille_Bouger_YMoins", "\u25bc Y", "Y -", 60, 3720, 405,
         &TypeCompoEdit::CD_Pastille_Bouger_YMoins_Click},
        {&TypeCompoEdit::CD_Pastille_Bouger_YPlus, "CD_Pastille_Bouger_YPlus", "\u25b2 Y", "Y +", 465, 3720, 405,
         &TypeCompoEdit::CD_Pastille_Bouger_YPlus_Click},
        {&TypeCompoEdit::CD_Pastille_Bouger_XMoins, "CD_Pastille_Bouger_XMoins", "\u25c4 X", "X -", 900, 3720, 615,
         &TypeCompoEdit::CD_Pastille_Bouger_XMoins_Click},
        {&TypeCompoEdit::CD_Pastille_Bouger_XPlus, "CD_Pastille_Bouger_XPlus", "X \u25ba", "X +", 1530, 3720, 615,
         &TypeCompoEdit::CD_Pastille_Bouger_XPlus_Click},
        {&TypeCompoEdit::CD_Pastille_Bouger_ZMoins, "CD_Pastille_Bouger_ZMoins", "\u25bc D", "Diamètre -", 2280, 3720,
         405, &TypeCompoEdit::CD_Pastille_Bouger_ZMoins_Click},
        {&TypeCompoEdit::CD_Pastille_Bouger_ZPlus, "CD_Pastille_Bouger_ZPlus", "\u25b2 D", "Diamètre +", 2685, 3720,
         405, &TypeCompoEdit::CD_Pastille_Bouger_ZPlus_Click},
        {&TypeCompoEdit::CD_Pastille_Bouger_TMoins, "CD_Pastille_Bouger_TMoins", "\u25bc T", "Diamètre Trou  -", 3105,
         3720, 405, &TypeCompoEdit::CD_Pastille_Bouger_TMoins_Click},
        {&TypeCompoEdit::CD_Pastille_Bouger_TPlus, "CD_Pastille_Bouger_TPlus", "\u25b2 T", "Diamètre Trou +", 3510,
         3720, 405, &TypeCompoEdit::CD_Pastille_Bouger_TPlus_Click},
    };
    // Every button is 315 twips high; only the left, top and width come from the table.
    for (const Bouton& b : boutons) {
        auto* cd = CreerControle<QPushButton>(&zone, b.nom, b.texte);
        cd->setToolTip(b.info);
        Placer(*cd, b.gauche, b.haut, b.largeur, 315);
        // The member-function pointer is captured by value, so each lambda calls its own entry's
        // handler after the table is gone.
        connect(cd, &QPushButton::clicked, this, [this, clic = b.clic] { (this->*clic)(); });
        this->*b.membre = cd;
    }
}

// PZ, and any value outside the listed enumerators, falls out of the switch to the third pin
// field.
QLineEdit& TypeCompoEdit::ChampDe(ChampPastille champ) const
{
    switch (champ) {
    case ChampPastille::X: return *Choix_PX;
    case ChampPastille::Y: return *Choix_PY;
    case ChampPastille::Calibre: return *Choix_PCal;
    case ChampPastille::CalibreT: return *Choix_PCalT;
    case ChampPastille::PX: return *Choix_PP[0];
    case ChampPastille::PY: return *Choix_PP[1];
    case ChampPastille::PZ: break;
    }
    return *Choix_PP[2];
}

// Reverse lookup by widget address; an object that is none of the seven fields gives nullopt.
std::optional<TypeCompoEdit::ChampPastille> TypeCompoEdit::ChampPastilleDe(const QObject* objet) const
{
    for (ChampPastille champ : {ChampPastille::X, ChampPastille::Y, ChampPastille::Calibre, ChampPastille::CalibreT,
                                ChampPastille::PX, ChampPastille::PY, ChampPastille::PZ})
        if (objet == &ChampDe(champ))
            return champ;
    return std::nullopt;
}

// Redraws only while automatic display is ticked, with the three view menu checks as the views to
// draw.
void TypeCompoEdit::RedessinerAuto()
{
    if (M_AffichageAuto->isChecked())
        Dess_TypeCompo(M_VueFace->isChecked(), M_VueDessus->isChecked(), M_VueGauche->isChecked());
}

// Any key other than 13 only paints the field pink and returns. Enter paints it white before any
// check, so a field can turn white even when nothing is stored (no current pad, or a pin field
// while the pad has no pin).
void TypeCompoEdit::ChampPastille_KeyPress(ChampPastille champ, int KeyAscii)
{
    SelRapide_Liste_LostFocus();
    QLineEdit& boite = ChampDe(champ);
    boite.setStyleSheet(FondEdite);
    if (KeyAscii != 13)
        return;
    boite.setStyleSheet(FondApplique);
    Pastille* pastille = PastilleCourant();
    if (!pastille)
        return;
    Patte* patte = PatteCourant();
    const std::string texte = Texte(boite);
    int16_t* cible = nullptr;
    int16_t valeur = 0;
    switch (champ) {
    case ChampPastille::X: cible = &pastille->X; valeur = LireEntierBorne(texte); break;
    case ChampPastille::Y: cible = &pastille->Y; valeur = LireEntierBorne(texte); break;
    // Each field has its own reader. The hole calibre is read against the pad's stored calibre,
    // not the calibre field's text.
    case ChampPastille::Calibre: cible = &pastille->Calibre; valeur = LireCalibre(texte); break;
    case ChampPastille::CalibreT:
        cible = &pastille->CalibreT;
        valeur = LireCalibreT(texte, pastille->Calibre);
        break;
    // The three pin fields have a target only when the current pad has a pin; otherwise the value
    // is parsed and dropped.
    case ChampPastille::PX: cible = patte ? &patte->X : nullptr; valeur = LireEntierBorne(texte); break;
    case ChampPastille::PY: cible = patte ? &patte->Y : nullptr; valeur = LireEntierBorne(texte); break;
    case ChampPastille::PZ: cible = patte ? &patte->Z : nullptr; valeur = LireEntierBorne(texte); break;
    }
    if (!cible)
        return;
    *cible = valeur;
    // The field is rewritten with the value as stored, so text the reader changed shows in its
    // read form.
    boite.setText(QString::number(valeur));
    M_FichierEnregistrer->setEnabled(true);
    Ligne_Pastille(*pastille, Choix_Pastille->currentRow(), !Choix_PX->isEnabled());
    RedessinerAuto();
}

// A step that is refused (nullopt) or has no current pad leaves the field and the pad untouched.
// Otherwise the new text is written and applied through the Enter path.
void TypeCompoEdit::AppliquerPas(ChampPastille champ, std::optional<std::string> texte)
{
    SelRapide_Liste_LostFocus();
    if (!PastilleCourant() || !texte)
        return;
    ChampDe(champ).setText(QString::fromStdString(*texte));
    M_FichierEnregistrer->setEnabled(true);
    // 13 stands for Enter, so the step goes through the same parsing and storage as a typed value.
    ChampPastille_KeyPress(champ, 13);
}

namespace {

// The text of a series step, nothing when the step is refused.
std::optional<std::string> TextePas(std::optional<int16_t> valeur)
{
    if (!valeur)
        return std::nullopt;
    return std::to_string(*valeur);
}

} // namespace

void TypeCompoEdit::CD_Pastille_Bouger_XMoins_Click()
{
    // The step starts from the field's text, not the stored value, so a typed but unapplied value
    // is what gets moved by 50.
    AppliquerPas(ChampPastille::X, DeplacerPosition(Texte(*Choix_PX), -50));
}

void TypeCompoEdit::CD_Pastille_Bouger_XPlus_Click()
{
    AppliquerPas(ChampPastille::X, DeplacerPosition(Texte(*Choix_PX), 50));
}

void TypeCompoEdit::CD_Pastille_Bouger_YMoins_Click()
{
    AppliquerPas(ChampPastille::Y, DeplacerPosition(Texte(*Choix_PY), -50));
}

void TypeCompoEdit::CD_Pastille_Bouger_YPlus_Click()
{
    AppliquerPas(ChampPastille::Y, DeplacerPosition(Texte(*Choix_PY), 50));
}

void TypeCompoEdit::CD_Pastille_Bouger_ZMoins_Click()
{
    // The diameter moves to the previous or next calibre in the series; a refused step gives
    // nullopt and changes nothing.
    AppliquerPas(ChampPastille::Calibre, TextePas(CalibreSuivant(Texte(*Choix_PCal), false)));
}

void TypeCompoEdit::CD_Pastille_Bouger_ZPlus_Click()
{
    AppliquerPas(ChampPastille::Calibre, TextePas(CalibreSuivant(Texte(*Choix_PCal), true)));
}

void TypeCompoEdit::CD_Pastille_Bouger_TMoins_Click()
{
    // The hole step also reads the pad calibre field, as the hole's allowed values depend on it.
    AppliquerPas(ChampPastille::CalibreT,
                 TextePas(CalibreTSuivant(Texte(*Choix_PCalT), Texte(*Choix_PCal), false)));
}

void TypeCompoEdit::CD_Pastille_Bouger_TPlus_Click()
{
    AppliquerPas(ChampPastille::CalibreT, TextePas(CalibreTSuivant(Texte(*Choix_PCalT), Texte(*Choix_PCal), true)));
}

void TypeCompoEdit::CD_Pastille_Nouveau_Click()
{
    SelRapide_Liste_LostFocus();
    TypeCompo* type = TypeCompoCourant();
    if (!type)
        return;
    // The new pad is appended to the type; Actu_TypeCompo then rebuilds the displays so it appears
    // in the list.
    type->AddPastille(0, 0, 1, 80, 26);
    M_FichierEnregistrer->setEnabled(true);
    Actu_TypeCompo();
}

void TypeCompoEdit::CD_Pastille_Supprimer_Click()
{
    SelRapide_Liste_LostFocus();
    TypeCompo* type = TypeCompoCourant();
    // With no selected row (-1) nothing is deleted. Pads are numbered from 1, so row 0 removes pad
    // 1.
    if (!type || Choix_Pastille->currentRow() < 0)
        return;
    SupprimerPastille(*type, Choix_Pastille->currentRow() + 1);
    M_FichierEnregistrer->setEnabled(true);
    Actu_TypeCompo();
}

// Acts only when the box disagrees with the pad. Ticking adds a pin at the pad's X and Y with Z 0
// and fills the pin fields. Unticking removes the pin. Save is enabled in every case.
void TypeCompoEdit::Check_Patte_Click()
{
    SelRapide_Liste_LostFocus();
    Pastille* pastille = PastilleCourant();
    TypeCompo* type = TypeCompoCourant();
    const bool avecPatte = PatteCourant() != nullptr;
    if (pastille && avecPatte != Check_Patte->isChecked()) {
        // The pin is tied to its pad by 1-based number: row 2 gives pad 3.
        const auto numero = static_cast<int16_t>(Choix_Pastille->currentRow() + 1);
        if (Check_Patte->isChecked()) {
            type->AddPatte(pastille->X, pastille->Y, 0, numero);
            Choix_PP[0]->setText(QString::number(pastille->X));
            Choix_PP[1]->setText(QString::number(pastille->Y));
            Choix_PP[2]->setText("0");
        } else {
            SupprimerPatte(*type, numero);
        }
        Ligne_Pastille(*pastille, numero - 1, !Choix_PX->isEnabled());
        for (QLineEdit* champ : Choix_PP)
            champ->setEnabled(Check_Patte->isChecked());
        RedessinerAuto();
    }
    M_FichierEnregistrer->setEnabled(true);
    // The pin fields and their labels are shown exactly when the fields are enabled, so they also
    // follow a state set elsewhere.
    for (size_t i = 0; i < Choix_PP.size(); ++i) {
        Choix_PP[i]->setVisible(Choix_PP[i]->isEnabled());
        Label_PP[i]->setVisible(Choix_PP[i]->isEnabled());
    }
}

// The image chooser is built on first use and kept for later choices.
TypeCompoEditChoixImg& TypeCompoEdit::ChoixImg()
{
    if (!choixImg_)
        choixImg_ = std::make_unique<TypeCompoEditChoixImg>(services_.Etat.Langue, services_.Afficheur, this);
    return *choixImg_;
}

QPoint TypeCompoEdit::CoinChoixImg(const QWidget& image) const
{
    // The editor's frame corner plus the image's offset within the client area, so the chooser
    // opens at the clicked image.
    return AttenteCadre::Cadre(*this).topLeft() + image.mapTo(zoneClient_, QPoint(0, 0));
}

void TypeCompoEdit::Choix_PTyp_Click()
{
    SelRapide_Liste_LostFocus();
    Pastille* pastille = PastilleCourant();
    if (!pastille)
        return;
    // `true` asks for pad shapes; a negative result means no choice and leaves the pad unchanged.
    const int forme = ChoixImg().Choisir(true, CoinChoixImg(*Choix_PTyp));
    if (forme < 0)
        return;
    pastille->Typ = static_cast<int16_t>(forme);
    Ligne_Pastille(*pastille, Choix_Pastille->currentRow(), !Choix_PX->isEnabled());
    M_FichierEnregistrer->setEnabled(true);
    Actu_Pastille();
    RedessinerAuto();
}
