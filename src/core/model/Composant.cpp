/*
 * Decides whether a component is shown from the copper-layer flags and the solids choice.
 */
#include "core/model/Composant.h"

bool Composant::IsVisible(const ReglagesAffichage& reglages) const
{
    const bool cu1 = reglages.Menu_LayersNum[IndexCU1];
    const bool cu2 = reglages.Menu_LayersNum[IndexCU2];
    const bool pasFace1Seule = reglages.Menu_LayersCompo != ChoixSolides::Face1;
    const bool pasFace2Seule = reglages.Menu_LayersCompo != ChoixSolides::Face2;
    // Faces 1 and 2 need either copper layer shown. Faces 3 and 4 need the layer holding their
    // pads. Any other face is never shown.
    switch (Face) {
    case 1: return (cu1 || cu2) && pasFace2Seule;
    case 2: return (cu1 || cu2) && pasFace1Seule;
    case 3: return cu2 && pasFace2Seule;
    case 4: return cu1 && pasFace1Seule;
    default: return false;
    }
}
