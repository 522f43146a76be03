/*
 * Draws a component lead as a straight line from the centre of its pad, found by number, to the
 * lead's own point. The band, image and screen entries build a target from the component's
 * placement and share Dessiner. The three-view entry draws its own lines for each view. A lead
 * whose pad number matches no pad draws nothing.
 */
#include "core/render/DessinPatte.h"

#include "core/render/CibleEcran.h"
#include "core/render/CibleEntiere.h"
#include "core/render/ProduitSimple.h"
#include "core/render/SurfaceDessin.h"

namespace {

// Narrows the double coordinates to the float the canvas takes and passes the optional colour
// through unchanged.
void Ligne(SurfaceDessin& Ctrl, double x1, double y1, double x2, double y2, std::optional<uint32_t> couleur)
{
    Ctrl.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
              couleur);
}

template <class Cible>
void Dessiner(const Patte& patte, SurfaceDessin& Ctrl, int32_t Couleur, const Cible& cible, const std::vector<Pastille>& Pastilles)
{
    const Pastille* pastille = PastilleNumero(Pastilles, patte.NumPastille);
    if (!pastille)
        return;
    // Both ends go through the same placement and target conversion, so the lead follows the
    // component's turn and mirror.
    const PointReel a = cible.VersCible(cible.Placer(pastille->X, pastille->Y));
    const PointReel b = cible.VersCible(cible.Placer(patte.X, patte.Y));
    Ligne(Ctrl, a.X, a.Y, b.X, b.Y, static_cast<uint32_t>(Couleur));
}

} // namespace

void Dess3F(const Patte& patte, SurfaceDessin& Ctrl_Face, SurfaceDessin& Ctrl_Dessus, SurfaceDessin& Ctrl_Gauche,
            bool VFace, bool VDessus, bool VGauche, int16_t wg, int16_t hd, int32_t Couleur, float Echelle,
            int16_t CX, int16_t CY, int16_t CZ, const std::vector<Pastille>& Pastilles)
{
    const Pastille* pastille = PastilleNumero(Pastilles, patte.NumPastille);
    if (!pastille)
        return;
    // The views use the type's coordinates offset by its origin (CX, CY, CZ) and scaled, with no
    // turn.
    const double px = ProduitSimple(pastille->X + int32_t{CX}, Echelle);
    const double py = ProduitSimple(pastille->Y + int32_t{CY}, Echelle);
    const double lx = ProduitSimple(patte.X + int32_t{CX}, Echelle), ly = ProduitSimple(patte.Y + int32_t{CY}, Echelle);
    const double h = ProduitSimple(patte.Z + int32_t{CZ}, Echelle), plan = ProduitSimple(CZ, Echelle);
    if (VFace)
        Ligne(Ctrl_Face, px, py, lx, ly, std::nullopt);
    // The top view measures height up from its bottom edge hd. It draws a line at the lead's
    // height from pad x to lead x, then a drop at pad x down to the plane height CZ.
    if (VDessus) {
        Ligne(Ctrl_Dessus, px, hd - h, lx, hd - h, std::nullopt);
        Ligne(Ctrl_Dessus, px, hd - h, px, hd - plan, std::nullopt);
    }
    // The left view does the same from its right edge wg, with x and y exchanged.
    if (VGauche) {
        Ligne(Ctrl_Gauche, wg - h, py, wg - h, ly, std::nullopt);
        Ligne(Ctrl_Gauche, wg - h, py, wg - plan, py, std::nullopt);
    }
}

void Dess3(const Patte& patte, int32_t DX, int32_t DY, SurfaceDessin& Ctrl, const RepereImpr& Repere,
           int32_t Couleur, float Echelle, int32_t CompoX, int32_t CompoY, float CompoCos, float CompoSin,
           bool CompoRetourne, const std::vector<Pastille>& Pastilles)
{
    Dessiner(patte, Ctrl, Couleur,
             CibleImpr(Echelle, Repere, PlacementCompo{CompoX, CompoY, CompoCos, CompoSin, CompoRetourne}, DX, DY),
             Pastilles);
}

void Dess2(const Patte& patte, SurfaceDessin& Ctrl, const RepereImage& Repere, int32_t Couleur, float Echelle,
           int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne,
           const std::vector<Pastille>& Pastilles)
{
    Dessiner(patte, Ctrl, Couleur,
             CibleImage(Echelle, Repere, PlacementCompo{CompoX, CompoY, CompoCos, CompoSin, CompoRetourne}), Pastilles);
}

void Dess(const Patte& patte, SurfaceDessin& Ctrl, int16_t StyleFaceCachee, int32_t Couleur, float Echelle,
          int16_t BarreX, int16_t BarreY, int16_t XAmin, int16_t YAmin, int16_t XAmax, int16_t YAmax,
          int16_t CompoX, int16_t CompoY, float CompoCos, float CompoSin, bool CompoRetourne,
          const std::vector<Pastille>& Pastilles)
{
    // A mirrored component's lead is seen through the board and takes the hidden-face pen; the
    // style stays set after the call.
    Ctrl.DrawStyle(CompoRetourne ? StyleFaceCachee : SurfaceDessin::StylePlein);
    Dessiner(patte, Ctrl, Couleur,
             CibleEcran(Echelle, BarreX, BarreY, PlacementCompo{CompoX, CompoY, CompoCos, CompoSin, CompoRetourne}),
             Pastilles);
}
