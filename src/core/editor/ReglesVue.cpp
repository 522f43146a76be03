/*
 * Applies zoom, grid and scroll choices to VueCircuit, taking values from TextesAffichage and
 * AjusterBarre. An unknown index leaves the view untouched.
 */
#include "core/editor/ReglesVue.h"

#include "core/editor/TextesAffichage.h"
#include "core/model/EtatCircuit.h"
#include "core/model/VueCircuit.h"

bool AppliquerZoom(VueCircuit& vue, int16_t indexZoom)
{
    const std::optional<int> facteur = FacteurZoom(indexZoom);
    if (!facteur)
        return false;
    // The scale is recomputed from EchelleBase each time, so zooms never compound: base 0.12 at
    // entry 2 gives 0.6.
    vue.EchelleEcran = vue.EchelleBase * static_cast<float>(*facteur);
    return true;
}

bool AppliquerPasGrille(VueCircuit& vue, int16_t indexGrille)
{
    const std::optional<float> pas = PasGrilleSelonIndex(indexGrille, vue.PasGrillePerso);
    if (!pas)
        return false;
    vue.PasGrille = *pas;
    return true;
}

AjustementVue AjusterVue(VueCircuit& vue, const EtatCircuit& circuit, int largeur, int hauteur)
{
    const AjustementVue a{AjusterBarre(largeur, vue.EchelleEcran, circuit.TailleX, vue.BarreX),
                          AjusterBarre(hauteur, vue.EchelleEcran, circuit.TailleY, vue.BarreY)};
    vue.BarreX = a.X.Valeur;
    vue.BarreY = a.Y.Valeur;
    vue.LargeurImage = a.X.TailleImage;
    vue.HauteurImage = a.Y.TailleImage;
    return a;
}
