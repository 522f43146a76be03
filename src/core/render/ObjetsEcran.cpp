/*
 * Draws the editor view's tracks and components on a surface, giving each object the view's values
 * and the colours its selection chooses; tracks go first with solid fill and line, then components
 * with a one-pixel line and text transparency set from TextesSurBlanc.
 */
#include "core/render/ObjetsEcran.h"

#include "core/render/DessinComposant.h"
#include "core/render/DessinPiste.h"

void DessinerPiste(const FenetreEditeur& fenetre, const ValeursVue& v, SurfaceDessin& Ctrl, const Piste& piste)
{
    Dess(piste, Ctrl, CouleursObjet(fenetre.Couleurs, piste.Selected), v.Layers, v.Echelle, v.BarreX, v.BarreY,
         v.XAmin, v.YAmin, v.XAmax, v.YAmax);
}

void DessinerComposant(const FenetreEditeur& fenetre, const ValeursVue& v, SurfaceDessin& Ctrl,
                       const Composant& composant, MesuresComposants& Mesures)
{
    Dess(composant, Ctrl, fenetre.Vue.StyleFaceCachee, v.Textes.SFont, v.Textes.TxtRef, v.Textes.TxtValeur,
         CouleursObjet(fenetre.Couleurs, composant.Selected), v.Layers, v.Echelle, v.BarreX, v.BarreY, v.XAmin,
         v.YAmin, v.XAmax, v.YAmax, v.SolMode, Mesures);
}

void DessinerPistesEtComposants(const FenetreEditeur& fenetre, const ValeursVue& v, SurfaceDessin& Ctrl,
                                const Liste<Piste>& pistes, const Liste<Composant>& composants)
{
    Ctrl.FillStyle(SurfaceDessin::RemplissagePlein);
    Ctrl.DrawStyle(SurfaceDessin::StylePlein);
    for (const auto& piste : pistes)
        DessinerPiste(fenetre, v, Ctrl, *piste);
    Ctrl.DrawWidth(1);
    Ctrl.FontTransparent(!v.TextesSurBlanc);
    // A fresh cache for this call, so each component type is measured once across the list and
    // nothing carries over to the next drawing.
    MesuresComposants mesures;
    for (const auto& composant : composants)
        DessinerComposant(fenetre, v, Ctrl, *composant, mesures);
}
