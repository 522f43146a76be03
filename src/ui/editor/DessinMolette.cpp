/*
 * Draws a thumb wheel on the whole surface. It clears to the background, then draws grey
 * horizontal ribs at heights (1 ± sin a)·h/2 for a from 0 to 70 in steps of 10, which bunches them
 * toward the top and bottom. A dark outline then goes at the 80-degree height, with its corners
 * cut off.
 */
#include "ui/editor/DessinMolette.h"

#include "core/model/Couches.h"
#include "core/render/SurfaceDessin.h"

#include <cmath>

namespace {

constexpr uint32_t Nervure = CouleurRGB(144, 144, 144);
constexpr uint32_t Contour = CouleurRGB(48, 48, 48);

// The wheel's own value of pi, which places its ribs.
double Sinus(int degres) { return std::sin(degres * 3.14159 / 180); }

} // namespace

void DessinerMolette(SurfaceDessin& image, uint32_t fond)
{
    const double w = image.ScaleWidth();
    const double h = image.ScaleHeight();
    image.BackColor(fond);
    image.Cls();
    image.DrawMode(SurfaceDessin::ModeCopie);
    image.DrawStyle(SurfaceDessin::StylePlein);
    image.DrawWidth(1);

    auto ligne = [&image](double x1, double y1, double x2, double y2, uint32_t couleur) {
        image.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                   couleur);
    };
    // Example with h = 100: angle 0 gives y 50 twice, so the same middle line is drawn twice, and
    // angle 70 gives y ≈ 96.98 and ≈ 3.02.
    for (int angle = 0; angle <= 70; angle += 10) {
        ligne(0, (1 + Sinus(angle)) * h / 2, w, (1 + Sinus(angle)) * h / 2, Nervure);
        ligne(0, (1 - Sinus(angle)) * h / 2, w, (1 - Sinus(angle)) * h / 2, Nervure);
    }

    // The outline's corners are cut by the gap between the last two ribs.
    const double g = (Sinus(80) - Sinus(70)) * h / 2;
    const double haut = (1 - Sinus(80)) * h / 2;
    const double bas = (1 + Sinus(80)) * h / 2;
    ligne(g, haut, w - g, haut, Contour);
    ligne(g, bas, w - g, bas, Contour);
    ligne(0, haut + g, 0, bas - g, Contour);
    // The right edge is drawn at w - 1 so it falls inside the surface rather than on its far
    // boundary.
    ligne(w - 1, haut + g, w - 1, bas - g, Contour);
    ligne(0, haut + g, g, haut, Contour);
    ligne(w - 1, haut + g, w - g, haut, Contour);
    ligne(0, bas - g, g, bas, Contour);
    ligne(w - 1, bas - g, w - g, bas, Contour);
}
