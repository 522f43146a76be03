/*
 * Copies, pastes and imports whole component types in the type editor. Copy keeps the body of the
 * current type in the application state. Paste asks for confirmation, then writes that body over
 * the current type. Import loads a type through the import dialog and adds a copy to the edited
 * library. When the copy's names clash with a type already there, it warns and opens the renaming.
 */
#include "ui/typeeditor/TypeCompoEdit.h"

#include "core/common/BoiteMessage.h"
#include "core/model/EtatApplication.h"
#include "core/typeeditor/CorpsTypeCompo.h"
#include "core/typeeditor/NomsTypeCompo.h"
#include "ui/typeeditor/TypeCompoEditImporter.h"

#include <QAction>

void TypeCompoEdit::M_EditionCopier_Click()
{
    // Each copy replaces whatever the clipboard held, and a later paste uses it.
    if (const TypeCompo* type = TypeCompoCourant())
        services_.Etat.TypeCompoPP = CopieCorps(*type);
}

void TypeCompoEdit::M_EditionColler_Click()
{
    TypeCompo* type = TypeCompoCourant();
    if (!type)
        return;
    const std::optional<TypeCompo>& pressePapiers = services_.Etat.TypeCompoPP;
    // With nothing copied yet, only a message is shown and the type stays unchanged.
    if (!pressePapiers) {
        services_.Boite.Afficher(Mot("CollerErreurMsg"), Mot("CollerErreurTitre"), BoutonsMessage::OK);
        return;
    }
    // The question defaults to No; only an explicit Yes pastes.
    if (services_.Boite.Afficher(Mot("CollerMsg"), Mot("CollerTitre"), BoutonsMessage::OuiNonDefautNon) != ReponseMessage::Oui)
        return;
    CollerCorps(*type, *pressePapiers);
    Actu_TypeCompo();
    M_FichierEnregistrer->setEnabled(true);
}

void TypeCompoEdit::M_EditionImporter_Click()
{
    // The import dialog is built when needed. It is dropped after use once it reports itself
    // unloaded, so the next import builds a fresh one.
    if (!importer_)
        importer_ = std::make_unique<TypeCompoEditImporter>(services_, this);
    const std::shared_ptr<TypeCompo> charge = importer_->Importer();
    if (importer_->Decharge())
        importer_.reset();
    if (!charge)
        return;
    // A copy, names as loaded ("_" of a user library included): the loaded
    // type belongs to the board and stays as it is.
    auto type = std::make_shared<TypeCompo>(*charge);
    AjouterType(type);
    M_FichierEnregistrer->setEnabled(true);
    // The naming mode follows bilingual editing and the alias setting. The new type is passed as
    // the one to skip, so it is not in conflict with itself.
    const ModeNoms mode = ModeNomsEdition(Bilingue(), services_.Etat.NomsAlias);
    const NomsSaisis noms{type->ID, type->Categ, type->ID_Alias, type->Categ_Alias};
    if (!NomsEnConflit(Liste_TypeCompoEdit, noms, mode, type.get()))
        return;
    services_.Boite.Afficher(Mot("TypeImporterErreurMsg"), Mot("TypeImporterErreurTitre"), BoutonsMessage::OK);
    // Whatever the renaming's outcome, the imported type stays.
    CD_TypeCompo_Modifier_Click();
}
