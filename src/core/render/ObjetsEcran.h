#pragma once

#include "core/model/Composant.h"
#include "core/model/Liste.h"
#include "core/model/Piste.h"
#include "core/render/FenetreEditeur.h"
#include "core/render/MesuresComposants.h"
#include "core/render/SurfaceDessin.h"
#include "core/render/ValeursVue.h"

// Tracks and components on the editor view, each in its normal or selection
// colours, with the view values read at the start of the calling routine.

void DessinerPiste(const FenetreEditeur& fenetre, const ValeursVue& valeurs, SurfaceDessin& Ctrl, const Piste& piste);
// Mesures serves the components of one drawing (see MesuresComposants.h).
void DessinerComposant(const FenetreEditeur& fenetre, const ValeursVue& valeurs, SurfaceDessin& Ctrl,
                       const Composant& composant, MesuresComposants& Mesures);

// The tracks, then the pen back to 1 pixel, then the components with their
// texts' background from the texts-on-white setting: the order of the full
// redraw and of the floating groups.
void DessinerPistesEtComposants(const FenetreEditeur& fenetre, const ValeursVue& valeurs, SurfaceDessin& Ctrl,
                                const Liste<Piste>& pistes, const Liste<Composant>& composants);
