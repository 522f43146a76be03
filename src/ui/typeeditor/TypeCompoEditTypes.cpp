/*
 * Handles the type editor's New, Modify, Delete and Flip commands on the edited library
 * Liste_TypeCompoEdit. The library and the drop-down lists Choix_ID and Choix_ID_Alias are kept
 * parallel, so one index names the same type in all three; each change adds, removes or renames at
 * the same index. New and Modify share one names dialog. Its category lists are completed from the
 * edited and loaded libraries, and the entered names are checked before DonnerNoms writes them.
 * Each command marks the library modified by enabling the Save entry, New and Modify even when
 * their names are refused.
 */
#include "ui/typeeditor/TypeCompoEdit.h"

#include "core/common/BoiteMessage.h"
#include "core/model/EtatApplication.h"
#include "core/typeeditor/NomsTypeCompo.h"
#include "core/typeeditor/RetournerSolides.h"
#include "ui/common/ReglerControle.h"
#include "ui/common/LabelCliquable.h"
#include "ui/typeeditor/TypeCompoEditNouv.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

QString Q(const std::string& texte) { return QString::fromStdString(texte); }

const TypeCompoEdit::RefusNoms RefusNouveau{CleMessage{"TypeCompoEdit", "TypeNouveauErreur2Msg"},
                                            CleMessage{"TypeCompoEdit", "TypeNouveauErreur1Msg"},
                                            CleMessage{"TypeCompoEdit", "TypeNouveauErreurTitre"}};
const TypeCompoEdit::RefusNoms RefusModifier{CleMessage{"TypeCompoEdit", "TypeModifierErreur2Msg"},
                                             CleMessage{"TypeCompoEdit", "TypeModifierErreur1Msg"},
                                             CleMessage{"TypeCompoEdit", "TypeModifierErreurTitre"}};

// Appends to a category list of the dialog the categories it lacks; the list
// never loses an entry.
void CompleterListe(QComboBox& liste, const Liste<TypeCompo>& edites, const Liste<TypeCompo>& charges, bool anglais)
{
    // Starts from the list's own entries, so those from avant on are the ones AjouterCategories
    // added, and only those go into the list. For example, a list holding A and B that gains C
    // gets only C.
    std::vector<std::string> categories;
    for (int i = 0; i < liste.count(); ++i)
        categories.push_back(liste.itemText(i).toStdString());
    const size_t avant = categories.size();
    AjouterCategories(categories, edites, anglais);
    AjouterCategories(categories, charges, anglais);
    // Signals are blocked and the typed text is restored, since adding items to an editable list
    // can change its current text.
    const QSignalBlocker silence(liste);
    const QString texte = liste.currentText();
    for (size_t i = avant; i < categories.size(); ++i)
        liste.addItem(Q(categories[i]));
    liste.setEditText(texte);
}

NomsSaisis LireNoms(const TypeCompoEditNouv& dialogue)
{
    // Order: ID, category, alias ID, alias category.
    return {dialogue.TexteID->text().toStdString(), dialogue.ListeCateg->currentText().toStdString(),
            dialogue.TexteID_Alias->text().toStdString(), dialogue.ListeCateg_Alias->currentText().toStdString()};
}

} // namespace

TypeCompoEditNouv& TypeCompoEdit::DialogueNoms()
{
    // Created once and not remade here, so the dialog keeps its fields and lists between commands.
    if (!nouv_)
        nouv_ = std::make_unique<TypeCompoEditNouv>(services_.Etat.Langue, services_.Etat.NomsAlias,
                                                    services_.Etat.Espace.EspaceTravail, services_.Afficheur,
                                                    Liste_TypeCompoEdit, services_.Etat.Circuit.Liste_TypeCompo, this);
    return *nouv_;
}

void TypeCompoEdit::RemplirCategoriesDialogue(ModeNoms mode)
{
    TypeCompoEditNouv& dialogue = DialogueNoms();
    const Liste<TypeCompo>& charges = services_.Etat.Circuit.Liste_TypeCompo;
    // Only the lists of the languages the mode edits are completed.
    if (EditeFrancais(mode))
        CompleterListe(*dialogue.ListeCateg, Liste_TypeCompoEdit, charges, false);
    if (EditeAnglais(mode))
        CompleterListe(*dialogue.ListeCateg_Alias, Liste_TypeCompoEdit, charges, true);
}

bool TypeCompoEdit::NomsAcceptes(const NomsSaisis& noms, ModeNoms mode, const TypeCompo* renomme,
                                 const RefusNoms& refus)
{
    const CleMessage* message = nullptr;
    // Missing names are checked before clashes, so a refusal shows one message. renomme is the
    // type being renamed, null for a new type.
    if (NomsManquants(noms, mode))
        message = &refus.manquant;
    else if (NomsEnConflit(Liste_TypeCompoEdit, noms, mode, renomme))
        message = &refus.conflit;
    const Langue& langue = services_.Etat.Langue;
    if (message)
        services_.Boite.Afficher(langue.MessageLangue(*message), langue.MessageLangue(refus.titre), BoutonsMessage::OK);
    return message == nullptr;
}

void TypeCompoEdit::CD_TypeCompo_Nouveau_Click()
{
    SelRapide_Liste_LostFocus();
    const ModeNoms mode = ModeNomsEdition(Bilingue(), services_.Etat.NomsAlias);
    RemplirCategoriesDialogue(mode);
    TypeCompoEditNouv& dialogue = DialogueNoms();
    dialogue.Show1(true, Bilingue());
    if (dialogue.Tag != "OK")
        return;
    // Marked modified before the checks: a refused name leaves it so.
    M_FichierEnregistrer->setEnabled(true);
    const NomsSaisis noms = LireNoms(dialogue);
    if (!NomsAcceptes(noms, mode, nullptr, RefusNouveau))
        return;
    auto type = std::make_shared<TypeCompo>();
    DonnerNoms(*type, noms, mode);
    type->Etirable = dialogue.Option_Etirable->isChecked();
    if (type->Etirable) {
        // A stretchable type gets two pads with the same values.
        type->AddPastille(0, 0, 1, 80, 26);
        type->AddPastille(0, 0, 1, 80, 26);
    }
    AjouterType(std::move(type));
}

void TypeCompoEdit::AjouterType(std::shared_ptr<TypeCompo> type)
{
    // The type goes to the end of the library and its IDs to the end of both lists, keeping the
    // indices parallel.
    Liste_TypeCompoEdit.push_back(type);
    {
        // A drop-down list selects the first entry added to it by itself: the
        // new type is selected once, below, which makes it current.
        const QSignalBlocker silence(Choix_ID);
        const QSignalBlocker silenceAlias(Choix_ID_Alias);
        const int ancien = Choix_ID->currentIndex();
        Choix_ID->addItem(Q(type->ID));
        Choix_ID_Alias->addItem(Q(type->ID_Alias));
        Choix_ID->setCurrentIndex(ancien);
        Choix_ID_Alias->setCurrentIndex(ancien);
    }
    ReglerControle(*Choix_ID, Choix_ID->count() - 1);
}

void TypeCompoEdit::CD_TypeCompo_Modifier_Click()
{
    SelRapide_Liste_LostFocus();
    TypeCompo* type = TypeCompoCourant();
    if (!type)
        return;
    const ModeNoms mode = ModeNomsEdition(Bilingue(), services_.Etat.NomsAlias);
    RemplirCategoriesDialogue(mode);
    TypeCompoEditNouv& dialogue = DialogueNoms();
    dialogue.TexteID_Tag = "*";
    dialogue.TexteID_Alias_Tag = "*";
    // Fields are pre-filled only for the languages the mode edits; the others keep what the dialog
    // last held.
    if (EditeFrancais(mode)) {
        ReglerControle(*dialogue.TexteID, Q(type->ID));
        dialogue.ListeCateg->setEditText(Q(type->Categ));
    }
    if (EditeAnglais(mode)) {
        ReglerControle(*dialogue.TexteID_Alias, Q(type->ID_Alias));
        dialogue.ListeCateg_Alias->setEditText(Q(type->Categ_Alias));
    }
    dialogue.Show1(false, Bilingue());
    if (dialogue.Tag != "OK")
        return;
    M_FichierEnregistrer->setEnabled(true);
    const NomsSaisis noms = LireNoms(dialogue);
    if (!NomsAcceptes(noms, mode, type, RefusModifier))
        return;
    DonnerNoms(*type, noms, mode);
    // The current entries of both ID lists are renamed in place, so the selection and the parallel
    // indices are unchanged.
    Choix_Categ->setText(Q(type->Categ));
    Choix_Categ_ALias->setText(Q(type->Categ_Alias));
    Choix_ID->setItemText(Choix_ID->currentIndex(), Q(type->ID));
    Choix_ID_Alias->setItemText(Choix_ID_Alias->currentIndex(), Q(type->ID_Alias));
}

void TypeCompoEdit::CD_TypeCompo_Supprimer_Click()
{
    SelRapide_Liste_LostFocus();
    const int index = Choix_ID->currentIndex();
    if (index < 0)
        return;
    // The drop-down index is the library index, since the lists are parallel.
    Liste_TypeCompoEdit.erase(Liste_TypeCompoEdit.begin() + index);
    {
        // A drop-down list re-selects by itself on removal: the selection is
        // made once, below, on the entry that follows.
        const QSignalBlocker silence(Choix_ID);
        const QSignalBlocker silenceAlias(Choix_ID_Alias);
        Choix_ID->removeItem(index);
        Choix_ID_Alias->removeItem(index);
        Choix_ID->setCurrentIndex(-1);
        Choix_ID_Alias->setCurrentIndex(-1);
    }
    M_FichierEnregistrer->setEnabled(true);
    // Selects the same index, now the next type, or the last entry when the removed type was last.
    // Deleting index 4 of 5 selects 3; an emptied library selects nothing.
    if (Choix_ID->count() > 0)
        ReglerControle(*Choix_ID, index < Choix_ID->count() ? index : Choix_ID->count() - 1);
}

void TypeCompoEdit::Retourner_Click()
{
    SelRapide_Liste_LostFocus();
    TypeCompo* type = TypeCompoCourant();
    if (!type)
        return;
    // Actu_TypeCompo redraws the display from the flipped type after it is marked modified.
    RetournerSolides(*type);
    M_FichierEnregistrer->setEnabled(true);
    Actu_TypeCompo();
}
