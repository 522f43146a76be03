/*
 * Here b exceeds a by (2n − 2)(E + D) + 3E + D. With E, D > 0 this is positive, and it keeps the
 * logarithm's argument above 8.
 */
#include "core/macros/CalculInductance.h"

#include <cmath>

double CalculInductance(int16_t n, double E, double D)
{
    const double a = E + D;
    const double b = (2.0 * n - 1.0) * (E + D) + 3.0 * E + D;
    return 0.0003048 * std::pow(static_cast<double>(n), 5.0 / 3.0) * (a + b) * std::log(8.0 * (a + b) / (b - a));
}
