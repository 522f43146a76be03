/*
 * Reads single pixels of a picture through its device's raw access, and keeps one scratch picture
 * of the same kind that is remade only when the asked size changes.
 */
#include "core/render/ImageDessin.h"

#include "core/common/Arrondi.h"
#include "core/render/PixelCouleur.h"

int64_t ImageDessin::Point(float x, float y) const
{
    const int64_t px = ArrondiPair(x), py = ArrondiPair(y);
    if (px < 0 || py < 0 || px >= ScaleWidth() || py >= ScaleHeight())
        return -1;
    return CouleurDePixel(PixelBrut(static_cast<int32_t>(px), static_cast<int32_t>(py)));
}

ImageDessin* ImageDessin::Brouillon(int32_t largeur, int32_t hauteur)
{
    // A kind that makes no scratch picture leaves this null, so every call asks again.
    if (!BrouillonModele || BrouillonModele->ScaleWidth() != largeur || BrouillonModele->ScaleHeight() != hauteur)
        BrouillonModele = NouvelleImage(largeur, hauteur);
    return BrouillonModele.get();
}
