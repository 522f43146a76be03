/*
 * Keeps the one-shot action state, a saved action and a flag, which are swapped in on start and
 * restored on end.
 */
#include "core/editor/souris/ActionPonctuelle.h"

bool CommencerActionPonctuelle(EtatSouris& souris, std::string_view action)
{
    if (souris.ActionPonctuelle)
        return false;
    // The current action is saved before it is replaced, so that TerminerActionPonctuelle can put
    // it back.
    souris.ActionSuspendue = souris.ActionEnCours;
    souris.ActionPonctuelle = true;
    souris.ActionEnCours = action;
    return true;
}

void TerminerActionPonctuelle(EtatSouris& souris)
{
    souris.ActionEnCours = souris.ActionSuspendue;
    souris.ActionPonctuelle = false;
}

void DefinirActionSouris(EtatSouris& souris, std::string_view action)
{
    (souris.ActionPonctuelle ? souris.ActionSuspendue : souris.ActionEnCours) = action;
}
