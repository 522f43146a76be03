#pragma once

// A product by a single-precision scale, held in single precision as the
// drawing rules hold it: rounded to float before any truncation or rounding
// that follows, so a 50-mil track at 0.12 pixel per mil (0.12f lies just
// below 0.12) is 6.0 pixels wide, not 5.9999999.
inline float ProduitSimple(double valeur, float echelle)
{
    return static_cast<float>(valeur * static_cast<double>(echelle));
}
