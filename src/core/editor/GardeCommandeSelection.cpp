#include "core/editor/GardeCommandeSelection.h"

#include "core/common/BoiteMessage.h"
#include "core/editor/EtatSouris.h"
#include "core/language/Langue.h"

bool ActionEditionEnCours(const EtatSouris& souris)
{
    const std::string& action = souris.ActionEnCours;
    const bool glissement = souris.ModeSouris == ModesSouris::Pointeur && !action.empty();
    const bool groupeFlottant = action == ActionsSouris::Deplacer || action == ActionsSouris::Coller;
    return souris.ActionPonctuelle || glissement || groupeFlottant;
}

bool AccepterCommandeSelection(const EtatSouris& souris, const Langue& langue, BoiteMessage& boite)
{
    if (!ActionEditionEnCours(souris))
        return true;
    boite.Afficher(langue.MessageLangue("Tobrik", "CommandeRefuseeMsg"),
                   langue.MessageLangue("Tobrik", "CommandeRefuseeTitre"), BoutonsMessage::OK);
    return false;
}
