#include "ui/editor/Tobrik.h"

#include "core/common/BoiteMessage.h"
#include "core/editor/TailleCircuit.h"
#include "core/model/EtatApplication.h"
#include "ui/common/AfficheurModal.h"
#include "ui/common/SeparateurDecimal.h"
#include "ui/editor/ChoixTaille.h"

void Tobrik::Menu_EditionTaille_Click()
{
    // A shift of the margins empties the undo sets, which an object lifted off
    // the board has begun to fill: its drop would record only its second half.
    if (!Aiguillage.AccepterCommande())
        return;
    choixTaille_->Remplir(ChampsTailleMil(etat_.Circuit));
    afficheur_.Afficher(*choixTaille_);
    if (choixTaille_->Tag == "OK") {
        // Marked before the values are tested: a refused entry leaves the
        // document marked too.
        MarquerDocumentModifie();
        const std::optional<CleMessage> refus =
            AppliquerTaille(etat_.Circuit, etat_.Vue, choixTaille_->Champs(), choixTaille_->EnMillimetres(),
                            SeparateurDecimal());
        if (refus) {
            boite_.Afficher(etat_.Langue.MessageLangue(*refus),
                            etat_.Langue.MessageLangue("Tobrik", "ErreurTailleTitre"), BoutonsMessage::OK);
            return;
        }
    }
    ImageADJ();
}
