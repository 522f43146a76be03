/*
 * Ties the type editor's selection lists to the TypeCompo being edited, and keeps the pad and
 * solid panels and the two-step quick selection in step with them. The current type is the entry
 * of Liste_TypeCompoEdit at Choix_ID's index. The current pad and solid are the entries at their
 * list rows. A pad's lead is the first Patte whose NumPastille is that row plus one.
 * Actu_TypeCompo rebuilds the pad and solid lists and selects their last lines, and the selection
 * handlers then load Actu_Pastille and Actu_Solide. The quick-selection popups first list
 * categories, marked by a Tag of "1", and then that category's IDs. A click on an ID selects the
 * matching type.
 */
#include "ui/typeeditor/TypeCompoEdit.h"

#include "core/common/CasseCp1252.h"
#include "core/language/Couleur.h"
#include "core/model/EtatApplication.h"
#include "core/typeeditor/IconesTypeCompo.h"
#include "core/typeeditor/LignesTypeCompo.h"
#include "core/typeeditor/NomsTypeCompo.h"
#include "core/typeeditor/PanneauSolide.h"
#include "ui/common/ReglerControle.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/common/BoiteImage.h"
#include "ui/common/LabelCliquable.h"
#include "ui/typeeditor/ListeRapide.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Short converters used throughout this file's text building.
QString Q(const std::string& texte) { return QString::fromStdString(texte); }

QString N(int valeur) { return QString::number(valeur); }

// The element at the list's selected line, or nothing.
template <class Element>
Element* ElementSelectionne(std::vector<Element>& elements, const QListWidget& liste)
{
    // currentRow is -1 with no selection, and a row past the end means the list and the vector
    // differ; both give null instead of an out-of-range access.
    const int index = liste.currentRow();
    if (index < 0 || index >= static_cast<int>(elements.size()))
        return nullptr;
    return &elements[static_cast<size_t>(index)];
}

} // namespace

TypeCompo* TypeCompoEdit::TypeCompoCourant() const
{
    // Same guard for the combo box: no index, or one past the edited types, gives no current type.
    const int index = Choix_ID->currentIndex();
    if (index < 0 || index >= static_cast<int>(Liste_TypeCompoEdit.size()))
        return nullptr;
    return Liste_TypeCompoEdit[static_cast<size_t>(index)].get();
}

Pastille* TypeCompoEdit::PastilleCourant() const
{
    TypeCompo* type = TypeCompoCourant();
    return type ? ElementSelectionne(type->Liste_Pastille, *Choix_Pastille) : nullptr;
}

Patte* TypeCompoEdit::PatteCourant() const
{
    TypeCompo* type = TypeCompoCourant();
    // Pad rows are 0-based and NumPastille is 1-based: the pad on row 2 is served by the first
    // lead whose NumPastille is 3, and a pad without such a lead has none.
    if (!type || Choix_Pastille->currentRow() < 0)
        return nullptr;
    for (Patte& patte : type->Liste_Patte)
        if (patte.NumPastille == Choix_Pastille->currentRow() + 1)
            return &patte;
    return nullptr;
}

Solide* TypeCompoEdit::SolideCourant() const
{
    TypeCompo* type = TypeCompoCourant();
    return type ? ElementSelectionne(type->Liste_Solide, *Choix_Solide) : nullptr;
}

void TypeCompoEdit::Choix_ID_Click()
{
    // DCIAC is raised while the alias combo is set, so Choix_ID_Alias_Click does not select
    // Choix_ID back. The old value is restored rather than cleared, so an outer caller's guard
    // survives.
    const bool garde = DCIAC;
    DCIAC = true;
    SelRapide_Liste_LostFocus();
    Actu_TypeCompo();
    if (Choix_ID->currentIndex() >= 0)
        ReglerControle(*Choix_ID_Alias, Choix_ID->currentIndex());
    DCIAC = garde;
}

void TypeCompoEdit::Choix_ID_Alias_Click()
{
    SelRapide_Liste_LostFocus();
    // Follows the alias combo only when the change did not come from Choix_ID_Click.
    if (!DCIAC && Choix_ID_Alias->currentIndex() >= 0)
        ReglerControle(*Choix_ID, Choix_ID_Alias->currentIndex());
}

void TypeCompoEdit::Actu_TypeCompo()
{
    TypeCompo* type = TypeCompoCourant();
    // With no current type, the panels keep what they show.
    if (!type)
        return;
    Choix_Categ->setText(Q(type->Categ));
    Choix_Categ_ALias->setText(Q(type->Categ_Alias));
    // The label text comes from the language file key chosen by the type's Etirable flag.
    Label_Etirable->setText(Q(Mot(type->Etirable ? "LabelEtirable_Etirable" : "LabelEtirable_NonEtirable")));
    // A stretchable type's pads are placed by its two ends.
    for (QWidget* controle : std::initializer_list<QWidget*>{
             Choix_PX, Choix_PY, CD_Pastille_Nouveau, CD_Pastille_Supprimer, CD_Pastille_Bouger_XMoins,
             CD_Pastille_Bouger_XPlus, CD_Pastille_Bouger_YMoins, CD_Pastille_Bouger_YPlus}) {
        controle->setEnabled(!type->Etirable);
        controle->setVisible(!type->Etirable);
    }
    // The coordinate labels follow their fields' enabled state, hidden for a stretchable type.
    Label_PX->setVisible(Choix_PX->isEnabled());
    Label_PY->setVisible(Choix_PY->isEnabled());

    const Langue& langue = services_.Etat.Langue;
    QStringList pastilles;
    // For each pad k, the line also shows the first lead numbered k+1, or none.
    for (size_t k = 0; k < type->Liste_Pastille.size(); ++k) {
        const Patte* patte = nullptr;
        for (const Patte& p : type->Liste_Patte)
            if (p.NumPastille == static_cast<int>(k) + 1) {
                patte = &p;
                break;
            }
        pastilles << Q(::Ligne_Pastille(type->Liste_Pastille[k], static_cast<int>(k), type->Etirable, patte, langue));
    }
    // Selecting the last line loads its pad, as the list's handler does.
    RemplirControle(*Choix_Pastille, pastilles);
    if (!pastilles.isEmpty())
        ReglerControle(*Choix_Pastille, static_cast<int>(pastilles.size()) - 1);
    QStringList solides;
    for (const Solide& solide : type->Liste_Solide)
        solides << Q(::Ligne_Solide(solide, langue, SeparateurDecimal()));
    RemplirControle(*Choix_Solide, solides);
    if (!solides.isEmpty())
        ReglerControle(*Choix_Solide, static_cast<int>(solides.size()) - 1);
    // Redraws the type with the three view options as currently checked.
    Dess_TypeCompo(M_VueFace->isChecked(), M_VueDessus->isChecked(), M_VueGauche->isChecked());
}

void TypeCompoEdit::Actu_Pastille()
{
    const Pastille* pastille = PastilleCourant();
    if (!pastille)
        return;
    // Draws the pad's shape into the type selector's image, then refreshes it so the new drawing
    // shows.
    Dess_Pastille(pastille->Typ, Choix_PTyp->Image());
    Choix_PTyp->Image().Refresh();
    Choix_PX->setText(N(pastille->X));
    Choix_PY->setText(N(pastille->Y));
    Choix_PCal->setText(N(pastille->Calibre));
    const Patte* patte = PatteCourant();
    // The lead's three coordinates are editable only when this pad has a lead.
    for (size_t i = 0; i < Choix_PP.size(); ++i)
        Choix_PP[i]->setEnabled(patte != nullptr);
    // Showing the pad's state is not a click: no lead is added or removed.
    Check_Patte->setChecked(patte != nullptr);
    if (patte) {
        Choix_PP[0]->setText(N(patte->X));
        Choix_PP[1]->setText(N(patte->Y));
        Choix_PP[2]->setText(N(patte->Z));
    }
    // An odd Typ counts as percee, for example 3 but not 2. Only then is CalibreT shown, editable
    // and movable with its two buttons.
    const bool percee = pastille->Typ % 2 != 0;
    Choix_PCalT->setEnabled(percee);
    if (percee)
        Choix_PCalT->setText(N(pastille->CalibreT));
    // Visibility follows the enabled state set just above, for the fields and their labels alike.
    for (size_t i = 0; i < Choix_PP.size(); ++i) {
        Choix_PP[i]->setVisible(Choix_PP[i]->isEnabled());
        Label_PP[i]->setVisible(Choix_PP[i]->isEnabled());
    }
    Choix_PCalT->setVisible(percee);
    Label_PDiamT->setVisible(percee);
    for (QPushButton* bouton : {CD_Pastille_Bouger_TMoins, CD_Pastille_Bouger_TPlus}) {
        bouton->setEnabled(percee);
        bouton->setVisible(percee);
    }
}

void TypeCompoEdit::Actu_Solide()
{
    const Solide* solide = SolideCourant();
    if (!solide)
        return;
    Dess_Solide(solide->Typ, Choix_STyp->Image());
    Choix_STyp->Image().Refresh();
    // When no panel layout is given, the fields keep their previous state, but the backgrounds,
    // the angle and the colour below are still reset.
    if (const auto panneau = DisposerPanneauSolide(*solide, services_.Etat.Langue, SeparateurDecimal())) {
        for (size_t i = 0; i < Choix_S.size(); ++i) {
            // Entry i of the panel drives field i and its label: visibility, tooltip, value and
            // caption.
            const ChampPanneauSolide& champ = panneau->Champs[i];
            Choix_S[i]->setEnabled(champ.Visible);
            Choix_S[i]->setVisible(champ.Visible);
            Choix_S[i]->setToolTip(Q(champ.Info));
            Choix_S[i]->setText(Q(champ.Valeur));
            Label_S[i]->setText(Q(champ.Libelle));
        }
        Choix_SAngle->setEnabled(panneau->AngleVisible);
        Choix_SAngle->setVisible(panneau->AngleVisible);
    }
    for (QLineEdit* champ : Choix_S)
        champ->setStyleSheet("background-color: white");
    Choix_SAngle->setStyleSheet("background-color: white");
    Choix_SAngle->setText(N(solide->angle));
    // Couleur3D holds red in bits 0–7, green in 8–15 and blue in 16–23: 0x0000FF gives rgb(255, 0,
    // 0). The value is kept for LangueChangee to rebuild the tooltip.
    const int64_t couleur = solide->Couleur3D;
    couleurSolide_ = couleur;
    Choix_SCouleur3D->setStyleSheet(QString("background-color: rgb(%1, %2, %3)")
                                        .arg(couleur & 0xFF)
                                        .arg((couleur >> 8) & 0xFF)
                                        .arg((couleur >> 16) & 0xFF));
    Choix_SCouleur3D->setToolTip(Q(Mot("Choix_SCouleur3D.TTT") + " [" + NomCouleur(couleur, services_.Etat.Langue) + "]"));
    // isHidden rather than isVisible, so the labels follow their fields even while the window
    // itself is not shown.
    for (size_t i = 0; i < Choix_S.size(); ++i)
        Label_S[i]->setVisible(!Choix_S[i]->isHidden());
    // The turns act on the angle field: a primitive without one keeps its angle.
    const bool angle = !Choix_SAngle->isHidden();
    Label_SAngle->setVisible(angle);
    for (QPushButton* bouton : {CD_Solide_Bouger_AngleMoins, CD_Solide_Bouger_AnglePLus}) {
        bouton->setEnabled(angle);
        bouton->setVisible(angle);
    }
}

void TypeCompoEdit::LangueChangee()
{
    const Langue& langue = services_.Etat.Langue;
    // couleurSolide_ is set only once a solid has been shown; before that, no colour tooltip is
    // rebuilt.
    if (couleurSolide_)
        Choix_SCouleur3D->setToolTip(Q(langue.MessageLangue("TypeCompoEdit", "ChoixSCouleur3D.TTT") + " [" +
                                       NomCouleur(*couleurSolide_, langue) + "]"));
    // Titles and captions come first, then the type, which refills the pad and solid lines in the
    // new language, then the solid panel's captions.
    TitreADJ();
    LegendesADJ();
    Actu_TypeCompo();
    Actu_Solide();
    Bi_Adj();
}

void TypeCompoEdit::Ligne_Pastille(const Pastille& pastille, int index, bool etirable)
{
    // Rewrites a single line in place; an index with no line does nothing.
    if (QListWidgetItem* ligne = Choix_Pastille->item(index))
        ligne->setText(Q(::Ligne_Pastille(pastille, index, etirable, PatteCourant(), services_.Etat.Langue)));
}

void TypeCompoEdit::Ligne_Solide(const Solide& solide, int index)
{
    if (QListWidgetItem* ligne = Choix_Solide->item(index))
        ligne->setText(Q(::Ligne_Solide(solide, services_.Etat.Langue, SeparateurDecimal())));
}

void TypeCompoEdit::Choix_Pastille_Click()
{
    // A click on any list closes the open quick-selection popups first.
    SelRapide_Liste_LostFocus();
    Actu_Pastille();
}

void TypeCompoEdit::Choix_Solide_Click()
{
    SelRapide_Liste_LostFocus();
    Actu_Solide();
}

// ---------------------------------------------------------------- quick selection

void TypeCompoEdit::SelRapide_Liste_LostFocus()
{
    // Closing the main popup also closes the alias one.
    SelRapide_Liste_Alias_LostFocus();
    SelRapide_Liste->hide();
    SelRapide_Label->hide();
}

void TypeCompoEdit::SelRapide_Liste_Alias_LostFocus()
{
    SelRapide_Liste_Alias->hide();
    SelRapide_Label_Alias->hide();
}

void TypeCompoEdit::Choix_Categ_Click() { OuvrirSelectionRapide(false); }

void TypeCompoEdit::Choix_Categ_ALias_Click() { OuvrirSelectionRapide(true); }

// anglais picks the alias label, list and Tag. Nothing opens when there are no edited types, or
// when this popup is already showing.
void TypeCompoEdit::OuvrirSelectionRapide(bool anglais)
{
    QLabel& titre = anglais ? *SelRapide_Label_Alias : *SelRapide_Label;
    ListeRapide& liste = anglais ? *SelRapide_Liste_Alias : *SelRapide_Liste;
    if (Liste_TypeCompoEdit.empty() || !titre.isHidden())
        return;
    titre.setText(Q(Mot("SelRapideChoixCateg")));
    (anglais ? SelRapide_Label_Alias_Tag : SelRapide_Label_Tag) = "1";
    std::vector<std::string> categories;
    AjouterCategories(categories, Liste_TypeCompoEdit, anglais);
    QStringList entrees;
    for (const std::string& categorie : categories)
        entrees << Q(categorie);
    RemplirControle(liste, entrees);
    titre.show();
    liste.show();
    titre.raise();
    liste.raise();
}

void TypeCompoEdit::SelRapide_Liste_MouseDown() { ChoisirDansSelectionRapide(false); }

void TypeCompoEdit::SelRapide_Liste_Alias_MouseDown() { ChoisirDansSelectionRapide(true); }

void TypeCompoEdit::ChoisirDansSelectionRapide(bool anglais)
{
    QLabel& titre = anglais ? *SelRapide_Label_Alias : *SelRapide_Label;
    ListeRapide& liste = anglais ? *SelRapide_Liste_Alias : *SelRapide_Liste;
    QString& etape = anglais ? SelRapide_Label_Alias_Tag : SelRapide_Label_Tag;
    const QListWidgetItem* choisi = liste.currentItem();
    // A press that leaves no selected line does nothing.
    if (!choisi || !choisi->isSelected())
        return;
    const QString texte = choisi->text();
    // Step one: the category becomes the title and the list is refilled with its IDs, matched
    // without case, so the next click picks an ID.
    if (etape == "1") {
        etape.clear();
        titre.setText(texte);
        QStringList ids;
        for (const auto& type : Liste_TypeCompoEdit)
            if (EgalSansCasse(anglais ? type->Categ_Alias : type->Categ, titre.text().toStdString()))
                ids << Q(anglais ? type->ID_Alias : type->ID);
        RemplirControle(liste, ids);
        return;
    }
    // Step two: the popup closes, and the type with this ID in the title's category is selected.
    titre.hide();
    liste.hide();
    const std::string categorie = titre.text().toStdString();
    const std::string id = texte.toStdString();
    LabelCliquable& labelCategorie = anglais ? *Choix_Categ_ALias : *Choix_Categ;
    // Every match is selected in turn: the last one in library order stays.
    for (size_t i = 0; i < Liste_TypeCompoEdit.size(); ++i) {
        const TypeCompo& type = *Liste_TypeCompoEdit[i];
        if (!EgalSansCasse(anglais ? type.ID_Alias : type.ID, id) ||
            !EgalSansCasse(anglais ? type.Categ_Alias : type.Categ, categorie))
            continue;
        // The category label takes the popup's title text, as the user chose it.
        labelCategorie.setText(titre.text());
        SelectionnerType(static_cast<int>(i));
    }
}
