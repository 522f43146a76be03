/*
 * Draws the texts in one plain pass, or in two when some must appear mirrored: mirrored ones into
 * the upside-down picture with the picture height as Dess's mirror argument, then plain ones with
 * -1 after turning back.
 */
#include "core/render/TextesCuivreEcran.h"

#include "core/render/DessinTexteCuivre.h"

#include <algorithm>

namespace {

bool DessineRetourne(const TexteCuivre& texte)
{
    return (texte.Face == 1 && !texte.Split) || (texte.Face == 2 && texte.Split);
}

// CoulCU3 of a face-3 text: its mirrored copy takes CU1 and its plain copy
// CU2, or the reverse when Split.
int16_t CouleurFace3(const TexteCuivre& texte, bool retourne)
{
    return retourne != texte.Split ? 1 : 2;
}

void DessinerTexte(const FenetreEditeur& fenetre, const ValeursVue& v, ImageDessin& Ctrl, const TexteCuivre& texte,
                   double mirroir, int16_t coulCU3)
{
    Dess(texte, fenetre.Infos, Ctrl, CouleursObjet(fenetre.Couleurs, texte.Selected), v.Layers, v.Echelle, v.BarreX,
         v.BarreY, v.XAmin, v.YAmin, v.XAmax, v.YAmax, mirroir, coulCU3);
}

} // namespace

void DessinerTextesCuivreEcran(const FenetreEditeur& fenetre, const ValeursVue& v, ImageDessin& Ctrl,
                               const Liste<TexteCuivre>& textes, bool imageRetournee)
{
    auto aRetourner = [](const auto& texte) { return texte->Face == 3 || DessineRetourne(*texte); };
    // The unmirrored setting and the not-xor ghost draw everything plain, and one pass also
    // suffices when the picture is upright and no text needs mirroring.
    const bool unePasse = v.TextesNonRetournes || Ctrl.DrawMode() == SurfaceDessin::ModeNonXor ||
                          (!imageRetournee && std::none_of(textes.begin(), textes.end(), aRetourner));
    if (unePasse) {
        for (const auto& texte : textes)
            DessinerTexte(fenetre, v, Ctrl, *texte, -1, 0);
        return;
    }
    if (!imageRetournee)
        Ctrl.RetournerVerticalement();
    const double hauteur = Ctrl.ScaleHeight();
    for (const auto& texte : textes)
        if (aRetourner(texte))
            DessinerTexte(fenetre, v, Ctrl, *texte, hauteur, texte->Face == 3 ? CouleurFace3(*texte, true) : 0);
    // Turned back before the plain pass, so plain texts land upright and mirrored ones end up
    // mirrored left to right.
    Ctrl.RetournerVerticalement();
    for (const auto& texte : textes) {
        // Without Split the mirrored copy takes colour 1 and the plain one 2, and Split swaps
        // them.
        if (texte->Face == 3)
            DessinerTexte(fenetre, v, Ctrl, *texte, -1, CouleurFace3(*texte, false));
        else if (!DessineRetourne(*texte))
            DessinerTexte(fenetre, v, Ctrl, *texte, -1, 0);
    }
}
