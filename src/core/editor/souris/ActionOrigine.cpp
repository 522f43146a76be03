/*
 * Sets the grid origin at the clicked point, ends the one-shot action and redraws the board.
 */
#include "core/editor/souris/ActionOrigine.h"

#include "core/editor/DessinSelection.h"
#include "core/editor/souris/ActionPonctuelle.h"
#include "core/model/VueCircuit.h"

ActionOrigine::ActionOrigine(EtatSouris& souris, VueCircuit& vue, DessinSelection& dessin)
    : souris_(souris), vue_(vue), dessin_(dessin)
{
}

bool ActionOrigine::Cliquer(int16_t px, int16_t py, int16_t, int16_t)
{
    vue_.OrigineX = px;
    vue_.OrigineY = py;
    // The origin is stored before the redraw, because the redraw draws the grid from it.
    TerminerActionPonctuelle(souris_);
    dessin_.RedessinerCircuit();
    return false;
}
