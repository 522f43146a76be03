/*
 * Places the four preview circles, whose radii 40 and 13 are half the 80 mil pad and 26 mil hole,
 * times the base scale, the loupe and, for the upper pad, coef / 1000.
 */
#include "core/editor/ApercuCoefPast.h"

std::array<CercleApercu, 4> CerclesApercuCoef(int16_t coef, float echelleBase, double largeur, double hauteur)
{
    constexpr uint32_t Noir = 0x000000;
    constexpr uint32_t Blanc = 0xFFFFFF;
    const bool agrandi = coef < 1000;
    const double loupe = agrandi ? 3.0 : 1.0;
    const double echelle = echelleBase * loupe;
    // Coefficient 500 at base scale 0.1 gives scale 0.3 and factor 0.5: upper pad radius 6, lower
    // pad radius 12, holes 1.95 and 3.9.
    const double facteur = coef / 1000.0;
    const double x = largeur / 2;
    const double yHaut = 3 * hauteur / 8;
    const double yBas = (agrandi ? 6 : 7) * hauteur / 8;
    return {{
        {x, yHaut, 40 * echelle * facteur, Noir},
        {x, yBas, 40 * echelle, Noir},
        {x, yHaut, 13 * echelle * facteur, Blanc},
        {x, yBas, 13 * echelle, Blanc},
    }};
}
