/*
 * Switches the mouse mode once the guard accepts it, letting the mode being left clean up its
 * floating drawing before the new mode and its idle action are set.
 */
#include "core/editor/ChangementModeSouris.h"

#include "core/editor/EtatSouris.h"
#include "core/editor/GardeActionSouris.h"
#include "core/editor/PlacementComposant.h"
#include "core/editor/TracePiste.h"
#include "core/model/EtatApplication.h"

bool ChangerModeSouris(int16_t mode, bool styleRectangle, EtatSouris& souris, PlacementComposant& placement,
                       TracePiste& trace, EtatApplication& app, DessinEdition& dessin, BoiteMessage& boite)
{
    if (!AccepterChangementMode(souris, app.Langue, boite))
        return false;
    // This runs before ModeSouris is overwritten, because the cleanup is chosen by the mode being
    // left.
    switch (souris.ModeSouris) {
    case ModesSouris::PlacerComposant: placement.EffacerFlottant(app.Vue, dessin); break;
    // Leaving the pointer draws nothing to erase; the picture is only marked as holding no
    // floating drawing.
    case ModesSouris::Pointeur: app.Vue.ImageFraiche = true; break;
    case ModesSouris::TracerPiste: trace.AbandonnerPiste(app.Vue, dessin); break;
    default: break;
    }
    souris.ModeSouris = mode;
    AppliquerActionRepos(souris, styleRectangle);
    return true;
}
