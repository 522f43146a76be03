/*
 * Refuses a selection command while ActionEditionEnCours holds, showing the refusal message box;
 * otherwise lets it run with no message.
 */
#include "core/editor/GardeCommandeSelection.h"

#include "core/common/BoiteMessage.h"
#include "core/editor/EtatSouris.h"
#include "core/language/Langue.h"

bool AccepterCommandeSelection(const EtatSouris& souris, const Langue& langue, BoiteMessage& boite)
{
    if (!ActionEditionEnCours(souris))
        return true;
    boite.Afficher(langue.MessageLangue("Tobrik", "CommandeRefuseeMsg"),
                   langue.MessageLangue("Tobrik", "CommandeRefuseeTitre"), BoutonsMessage::OK);
    return false;
}
