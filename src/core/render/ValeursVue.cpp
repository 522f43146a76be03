/*
 * Copies the display settings, scale and scroll values of an editor window into a ValeursVue. It
 * also picks an object's colour set and turns board coordinates into view pixels.
 */
#include "core/render/ValeursVue.h"

#include "core/render/PixelRendu.h"

ValeursVue LireValeursVue(const FenetreEditeur& fenetre)
{
    const ReglagesAffichage& r = fenetre.Reglages;
    ValeursVue v;
    v.Layers = r.Menu_LayersNum;
    // Face1 gives 1 and Face2 gives 2; any other choice shows all solids (0).
    v.SolMode = r.Menu_LayersCompo == ChoixSolides::Face1 ? 1 : r.Menu_LayersCompo == ChoixSolides::Face2 ? 2 : 0;
    v.Textes = TextesComposantAffiches(r);
    v.TextesNonRetournes = r.Menu_LayersTexteNoSplit;
    v.TextesSurBlanc = r.Menu_LayersTexteF;
    v.GrilleVisible = r.Menu_GrilleVisible;
    v.Echelle = fenetre.Vue.EchelleEcran;
    v.BarreX = fenetre.BarreX;
    v.BarreY = fenetre.BarreY;
    v.XAmin = fenetre.BarreX;
    v.YAmin = fenetre.BarreY;
    // The window spans the picture size divided by the scale, starting at the scroll value.
    // Example: 800 pixels at scale 2 with BarreX 100 gives XAmax 500.
    v.XAmax = PixelArrondi<int16_t>(fenetre.Vue.LargeurImage / static_cast<double>(v.Echelle) + fenetre.BarreX);
    v.YAmax = PixelArrondi<int16_t>(fenetre.Vue.HauteurImage / static_cast<double>(v.Echelle) + fenetre.BarreY);
    return v;
}

const JeuCouleurs& CouleursObjet(const CouleursCircuit& couleurs, bool selectionne)
{
    return selectionne ? couleurs.CouleursSelection : couleurs.CouleursNormal;
}

float PixelVue(int32_t x, int16_t barre, float echelle)
{
    // The subtraction is done in 64 bits, so it cannot overflow before PixelVerifie checks the
    // 16-bit range. Example: x 300, barre 100, echelle 1.5 gives 300.
    const int16_t ecart = PixelVerifie<int16_t>(int64_t{x} - barre);
    return static_cast<float>(ecart * static_cast<double>(echelle));
}
