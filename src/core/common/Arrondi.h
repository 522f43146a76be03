#pragma once

#include <cmath>
#include <cstdint>

// The one rounding rule of the program: to the nearest integer, an exact half
// going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Written out
// rather than left to the floating-point environment, whose rounding mode a
// library could change under us.
inline double ArrondiPairReel(double valeur)
{
    const double plancher = std::floor(valeur);
    const double ecart = valeur - plancher;
    if (ecart > 0.5)
        return plancher + 1.0;
    if (ecart < 0.5)
        return plancher;
    return std::fmod(plancher, 2.0) == 0.0 ? plancher : plancher + 1.0;
}

// The same rounding, as a wide integer. Values beyond the 64-bit range are
// clamped so that a caller's range check still sees them as out of range.
inline int64_t ArrondiPair(double valeur)
{
    const double arrondi = ArrondiPairReel(valeur);
    if (!(arrondi > -9.2e18))
        return arrondi != arrondi ? 0 : INT64_MIN;
    if (arrondi > 9.2e18)
        return INT64_MAX;
    return static_cast<int64_t>(arrondi);
}
