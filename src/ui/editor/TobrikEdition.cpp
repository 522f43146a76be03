#include "ui/editor/Tobrik.h"

#include "core/common/BoiteMessage.h"
#include "core/common/ChoixFichier.h"
#include "core/editor/InsertionDocument.h"
#include "core/editor/RelireBibliotheques.h"
#include "core/model/EtatApplication.h"
#include "ui/common/ImagePCB.h"
#include "ui/editor/PressePapiers.h"
#include "ui/typeeditor/TypeCompoEdit.h"

#include <QCoreApplication>

void Tobrik::UtiliserPressePapiers(PressePapiers& pressePapiers) { pressePapiers_ = &pressePapiers; }

void Tobrik::M_EditionCouper_Click() { MM_Couper_Click(); }

void Tobrik::M_EditionCopier_Click() { MM_Copier_Click(); }

void Tobrik::M_EditionColler_Click() { MM_Coller_Click(); }

void Tobrik::M_EditionInserer_Click()
{
    // Asked before the file chooser: a floating group must be placed first,
    // since the insertion replaces the clipboard and undo sets.
    if (!Aiguillage.AccepterCommande())
        return;
    const std::string chemin = choixFichier_.SFichier(1, "*.krb");
    if (chemin.empty())
        return;
    const ResultatInsertion insertion = InsererDocument(chemin, Aiguillage, etat_, boite_);
    if (!insertion.ComposantsInconnus.empty())
        AfficherMess(insertion.ComposantsInconnus);
    if (insertion.Coller)
        CollerGroupe();
}

void Tobrik::Menu_EditionCopierImage_Click()
{
    ImagePCB->Tampon().Refresh();
    pressePapiers_->CopierImage(ImagePCB->Tampon().Image());
}

void Tobrik::Menu_FichierActuKRT_Click()
{
    // The picture stays blank while the libraries are read and the report
    // is shown.
    ImagePCB->Tampon().Cls();
    ImagePCB->Tampon().Refresh();
    QCoreApplication::processEvents();
    const std::string rapport =
        RelireBibliotheques(dossierProgramme_, Liste_KRT, etat_.Circuit.Liste_TypeCompo, etat_.Langue, boite_);
    // New categories join the list; the type list keeps its lines and the
    // type to place stays.
    RemplirListeCateg(false);
    boite_.Afficher(rapport, "Tobrik", BoutonsMessage::OK);
    RedessinerCircuit();
}

void Tobrik::M_EditionEditeurTypeCompo_Click()
{
    if (!typeCompoEdit_)
        typeCompoEdit_ = std::make_unique<TypeCompoEdit>(Services(), *fenetres3D_, this);
    if (!typeCompoEdit_->isVisible())
        typeCompoEdit_->Form_Load();
}
