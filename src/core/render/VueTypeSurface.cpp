/*
 * Turns view coordinates into picture pixels by scaling with Echelle and flipping against Bord
 * where the view needs it. Lines, circles and points are then passed to the SurfaceDessin calls.
 */
#include "core/render/VueTypeSurface.h"

#include "core/render/ProduitSimple.h"
#include "core/render/SurfaceDessin.h"

float VueTypeSurface::PixelX(double h) const
{
    const double x = ProduitSimple(h, Echelle);
    // In the left view z runs leftward, so the scaled value is measured back from the picture's
    // width.
    return static_cast<float>(SorteVue == Sorte::Gauche ? Bord - x : x);
}

float VueTypeSurface::PixelY(double v) const
{
    const double y = ProduitSimple(v, Echelle);
    // In the view from above z runs upward, so the scaled value is measured up from the picture's
    // height.
    return static_cast<float>(SorteVue == Sorte::Dessus ? Bord - y : y);
}

void VueTypeSurface::Ligne(double h1, double v1, double h2, double v2)
{
    Surface.Line(PixelX(h1), PixelY(v1), PixelX(h2), PixelY(v2));
}

void VueTypeSurface::Cercle(double h, double v, double rayon, std::optional<double> aspect)
{
    std::optional<float> rapport;
    if (aspect)
        rapport = static_cast<float>(*aspect);
    // The radius is scaled by the same Echelle as the coordinates, and the aspect is narrowed to
    // single precision for the surface.
    Surface.Circle(PixelX(h), PixelY(v), ProduitSimple(rayon, Echelle), std::nullopt, rapport);
}

void VueTypeSurface::Point(double h, double v, uint32_t couleur)
{
    Surface.PSet(PixelX(h), PixelY(v), couleur);
}
