/*
 * Fits one scroll bar and the picture's drawn extent by comparing the visible extent in mil, the
 * pixel count divided by the scale, with the board size along that axis.
 */
#include "core/editor/AjustementImage.h"

#include "core/common/Arrondi.h"
#include "core/render/ProduitSimple.h"

#include <algorithm>
#include <cmath>

namespace {

// Every result goes through this clamp, so a large board or scale saturates at the int16_t range
// instead of wrapping.
int16_t Borne16(int64_t valeur) { return static_cast<int16_t>(std::clamp<int64_t>(valeur, INT16_MIN, INT16_MAX)); }

} // namespace

AjustementBarre AjusterBarre(int pixels, float echelle, int16_t taille, int16_t valeur)
{
    AjustementBarre barre;
    if (!(echelle > 0.0f) || !std::isfinite(echelle))
        return barre;
    const float visible = static_cast<float>(pixels) / echelle;
    if (visible >= static_cast<float>(taille)) {
        barre.TailleImage = Borne16(ArrondiPair(ProduitSimple(taille, echelle)));
        return barre;
    }
    barre.Active = true;
    // With 400 pixels at scale 0.1, 4000 mil show; a 6700 mil board then gives Max 2700, GrandPas
    // 400 / 0.2 = 2000 and a picture of 401 pixels.
    barre.Max = Borne16(ArrondiPair(static_cast<double>(taille) - visible));
    barre.Valeur = std::min(valeur, barre.Max);
    barre.GrandPas = Borne16(ArrondiPair(static_cast<double>(pixels) / (2.0 * echelle)));
    barre.TailleImage = Borne16(static_cast<int64_t>(pixels) + 1);
    return barre;
}
