#include "ui/editor/Tobrik.h"

#include "core/model/EtatApplication.h"
#include "ui/common/ImagePCB.h"

ImageDessin& Tobrik::ImageEcran() { return ImagePCB->Tampon(); }

void Tobrik::ActualiserListesTypes() { RemplirListeCateg(false); }

ListesBibliotheques& Tobrik::Bibliotheques() { return *this; }

void Tobrik::CollerGroupe()
{
    // As a click on the first mode button, then on its Paste button.
    ImModeSouris_MouseDown(ModesSouris::SelectionMultiple);
    MM_Coller_Click();
}

void Tobrik::MarquerDocumentModifie()
{
    etat_.DocumentModifie = true;
    ActualiserEnregistrer();
}

bool Tobrik::EditionEnCours() const { return Aiguillage.ActionEditionEnCours(); }
