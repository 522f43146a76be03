/*
 * Guards and changes the mouse state. The tests decide whether a command or a mode button may go
 * on, showing a message box on refusal. The one-shot functions save ActionEnCours into
 * ActionSuspendue when they start and restore it on completion, so each start must be paired with
 * one completion.
 */
#include "core/editor/GardeActionSouris.h"

#include "core/common/BoiteMessage.h"
#include "core/language/Langue.h"
#include "core/model/VueCircuit.h"

bool ActionPonctuelleEnAttente(const EtatSouris& souris) { return souris.ActionPonctuelle; }

bool ActionEditionEnCours(const EtatSouris& souris)
{
    const std::string& action = souris.ActionEnCours;
    // In pointer mode any non-empty action counts as a drag under way.
    const bool glissement = souris.ModeSouris == ModesSouris::Pointeur && !action.empty();
    const bool groupeFlottant = action == ActionsSouris::Deplacer || action == ActionsSouris::Coller;
    return ActionPonctuelleEnAttente(souris) || glissement || groupeFlottant;
}

bool AccepterChangementAction(const EtatSouris& souris, const Langue& langue, BoiteMessage& boite)
{
    if (!ActionPonctuelleEnAttente(souris))
        return true;
    boite.Afficher(langue.MessageLangue("Tobrik", "ActionPonctuelleMsg"),
                   langue.MessageLangue("Tobrik", "ActionPonctuelleTitre"), BoutonsMessage::OK);
    return false;
}

bool AccepterChangementMode(const EtatSouris& souris, const Langue& langue, BoiteMessage& boite)
{
    if (!ActionEditionEnCours(souris))
        return true;
    boite.Afficher(langue.MessageLangue("Tobrik", "ImModeSourisChangeMsg"),
                   langue.MessageLangue("Tobrik", "ImModeSourisChangeTitre"), BoutonsMessage::OK);
    return false;
}

bool CommencerActionPonctuelle(EtatSouris& souris, std::string_view action)
{
    // A second start would copy the pending one-shot action into ActionSuspendue, and its
    // completion would then restore that one-shot action with the flag cleared.
    if (ActionPonctuelleEnAttente(souris))
        return false;
    souris.ActionSuspendue = souris.ActionEnCours;
    souris.ActionPonctuelle = true;
    souris.ActionEnCours = action;
    return true;
}

void TerminerActionPonctuelle(EtatSouris& souris)
{
    // ActionSuspendue keeps its value; only the flag tells whether it is in use.
    souris.ActionEnCours = souris.ActionSuspendue;
    souris.ActionPonctuelle = false;
}

void DefinirActionSouris(EtatSouris& souris, std::string_view action)
{
    (ActionPonctuelleEnAttente(souris) ? souris.ActionSuspendue : souris.ActionEnCours) = action;
}

namespace {

std::string_view ActionSelectionRepos(bool styleRectangle)
{
    return styleRectangle ? ActionsSouris::SelectionRectangle : ActionsSouris::SelectionUnParUn;
}

} // namespace

void AppliquerActionRepos(EtatSouris& souris, bool styleRectangle)
{
    switch (souris.ModeSouris) {
    case ModesSouris::SelectionMultiple:
        souris.ActionEnCours = ActionSelectionRepos(styleRectangle);
        break;
    case ModesSouris::Pointeur: souris.ActionEnCours = ActionsSouris::Pointeur; break;
    case ModesSouris::TracerPiste: souris.ActionEnCours = ActionsSouris::Piste; break;
    // Mode 2 and any other value fall here and keep their action.
    default: break;
    }
}

void FinActionSelectionMultiple(EtatSouris& souris, VueCircuit& vue, bool styleRectangle)
{
    // In rectangle style ImageFraiche is set, marking that no ghost is on the picture.
    souris.ActionEnCours = ActionSelectionRepos(styleRectangle);
    if (styleRectangle)
        vue.ImageFraiche = true;
}
