#pragma once

#include "core/model/Couches.h"

#include <cstdint>

class SurfaceDessin;

// The sketches that explain the pages of the macro dialog, drawn on a grid of
// W x H units that fills the picture.

// The unit in pixels: the smaller of the two quotients of the picture's
// inner size by the grid's, rounded half to even.
int16_t UniteExemple(int32_t largeur, int32_t hauteur, int W, int H);

// The sketch of macro 1 (spiral inductor), 2 (meander resistor, in the
// connection layout 1 to 4) or 3 (plate capacitor), the tracks in the
// colour of the chosen face. Clears the picture first.
void DessinerExemple(SurfaceDessin& image, int16_t macro, int16_t face, int16_t connexion,
                     const JeuCouleurs& couleurs);
