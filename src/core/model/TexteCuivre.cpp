/*
 * Visible when its face's copper layer is shown; a face-3 text when either is, any other face
 * never.
 */
#include "core/model/TexteCuivre.h"

bool TexteCuivre::IsVisible(const ReglagesAffichage& reglages) const
{
    const bool cu1 = reglages.Menu_LayersNum[IndexCU1];
    const bool cu2 = reglages.Menu_LayersNum[IndexCU2];
    switch (Face) {
    case 1: return cu1;
    case 2: return cu2;
    case 3: return cu1 || cu2;
    default: return false;
    }
}
