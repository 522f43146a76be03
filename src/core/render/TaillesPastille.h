#pragma once

#include "core/model/Pastille.h"

#include <cstdint>

// The shape code a pad is drawn with: 0 to 7 as they stand; any other code
// names no shape and is drawn as 0, round without a hole.
int16_t FormePastille(int16_t Typ);

// What a pad's shape takes on one family of targets: the half sides of a
// square or rectangle in whole mil (each rounded once, halves to even; along
// the type's x and y, exchanged for shapes 6 and 7, 0 for a round pad), and
// the radii of a round pad and of its hole in pixels (not rounded; single
// precision with a single-precision scale, double on artworks).
//
// A rectangle is 1.125 by 0.875 times the pad size: its factors are the
// single-precision 0.0005625 and 0.0004375, the first just below its decimal
// value and the second just above, so a product that is a half in decimal
// rounds down on the long side and up on the short one.
struct TaillesPastille {
    int64_t DemiLargeur = 0;
    int64_t DemiHauteur = 0;
    double Rayon = 0;
    double RayonTrou = 0;

    // Editor view, placement image and print: sizes times the component's
    // factor (per mille).
    static TaillesPastille Ecran(const Pastille& p, float Echelle, int16_t CompoCoefPast);
    // The three views of a type: library sizes.
    static TaillesPastille Vues(const Pastille& p, float Echelle);
    // Artworks: the pad also times the artwork's factor and widened by
    // EpaisseurPM (whole width of a square or rectangle after the factors; the
    // diameter of a round pad before the component's factor); the hole is
    // neither widened nor multiplied by the artwork's factor.
    static TaillesPastille Typon(const Pastille& p, double Echelle, int16_t EpaisseurPM, double CoefPastille,
                                 int16_t CompoCoefPast);
};

// The long half side of a rectangle pad on the editor view, whatever its
// shape: the margin by which a pad is kept when its centre lies off the view.
int64_t MargePastilleEcran(int16_t Calibre, int16_t CompoCoefPast);
