#include "core/render/ImpressionBandes.h"

#include "core/render/PixelRendu.h"

#include <cstdint>

namespace {

// A page placement takes real coordinates: beyond 2^24 a 32-bit float no
// longer holds every whole pixel, and a band would land beside its place.
constexpr int64_t PlacementExact = int64_t{1} << 24;

int32_t PositionPage(int64_t valeur)
{
    if (valeur < -PlacementExact || valeur > PlacementExact)
        RefuserHorsLimites<int32_t>();
    return static_cast<int32_t>(valeur);
}

} // namespace

PlanBandes::PlanBandes(TailleEcran ecran, int32_t largeur, int32_t hauteur, int32_t posX, int32_t posY)
    : SW(ecran.Largeur), SH(ecran.Hauteur), NX(0), NY(0), LargeurTournee(largeur), HauteurTournee(hauteur),
      PosX(posX), PosY(posY)
{
    if (SW < 1 || SH < 1 || largeur < 0 || hauteur < 0)
        RefuserHorsLimites<int32_t>();
    NX = largeur / SW;
    NY = hauteur / SH;
    if (NX > INT16_MAX || NY > INT16_MAX)
        RefuserHorsLimites<int32_t>();
    // The extreme page positions: every band lies between them.
    PositionPage(int64_t{PosX});
    PositionPage(int64_t{PosY});
    PositionPage(int64_t{PosX} + largeur);
    PositionPage(int64_t{PosY} + hauteur);
}

Bande PlanBandes::BandeDe(int32_t i, int32_t j) const
{
    Bande bande;
    bande.Largeur = i == NX ? LargeurTournee % SW : SW;
    bande.Hauteur = j == NY ? HauteurTournee % SH : SH;
    bande.DX = -(i * SW);
    bande.DYn = -(j * SH);
    bande.DYf = j * SH + bande.Hauteur - HauteurTournee;
    bande.PageX = i * SW + PosX;
    bande.PageY = j * SH + PosY;
    bande.Colonne = i;
    bande.Rangee = j;
    return bande;
}

void ImpressionBandes::Imprimer(const PlanBandes& plan, const std::function<void(const Bande&)>& dessinerBande)
{
    for (int32_t i = 0; i < plan.Colonnes(); ++i)
        for (int32_t j = 0; j < plan.Rangees(); ++j) {
            const Bande bande = plan.BandeDe(i, j);
            if (bande.Largeur == 0 || bande.Hauteur == 0)
                continue;
            // Most bands have the screen's size: the scratch picture is
            // reallocated only when the size changes, then cleared.
            if (Ctrl.ScaleWidth() != bande.Largeur || Ctrl.ScaleHeight() != bande.Hauteur)
                Ctrl.Redimensionner(bande.Largeur, bande.Hauteur);
            Ctrl.Cls();
            dessinerBande(bande);
            Ctrl.Refresh();
            Page.PaintPicture(Ctrl, static_cast<float>(bande.PageX), static_cast<float>(bande.PageY));
            Ceder(Boucle);
        }
}
