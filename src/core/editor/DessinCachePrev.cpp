/*
 * Draws three centred lines on the cover pane, switching the surface's font weight between bold
 * and normal, then restoring the font it had.
 */
#include "core/editor/DessinCachePrev.h"

#include "core/render/SurfaceDessin.h"

namespace {

// Font weights on the usual logical-font scale: 700 bold, 400 normal.
constexpr int32_t Gras = 700;
constexpr int32_t Normal = 400;

void ImprimerCentre(SurfaceDessin& Ctrl, std::string_view texte, float haut)
{
    // Centred across: a 200-unit-wide pane and an 80-unit text start at x = 60.
    Ctrl.CurrentX((static_cast<float>(Ctrl.ScaleWidth()) - Ctrl.TextWidth(texte)) / 2);
    Ctrl.CurrentY(haut);
    Ctrl.Print(texte);
}

} // namespace

void DessinerCachePrev(SurfaceDessin& Ctrl, std::string_view ligne1, std::string_view ligne2,
                       std::string_view ligne3)
{
    Ctrl.Cls();
    const float milieu = static_cast<float>(Ctrl.ScaleHeight()) / 2;
    PoliceLogique police = Ctrl.Police();
    police.Graisse = Gras;
    const PoliceLogique precedente = Ctrl.SelectionnerPolice(police);
    ImprimerCentre(Ctrl, ligne1, milieu - Ctrl.TextHeight(ligne1));
    ImprimerCentre(Ctrl, ligne2, milieu);
    // Measured while the bold font is selected, so the step down is a bold line's height.
    const float hauteurLigne = Ctrl.TextHeight("Angle 0 - Face 1");
    police.Graisse = Normal;
    Ctrl.SelectionnerPolice(police);
    ImprimerCentre(Ctrl, ligne3, milieu + hauteurLigne);
    // SelectionnerPolice gave back the font in place before the first change, so the caller's font
    // returns.
    Ctrl.SelectionnerPolice(precedente);
}
