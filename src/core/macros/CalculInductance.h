#pragma once

#include <cstdint>

// The inductance in µH of a square spiral of `n` turns whose track is `E` mil
// wide with a gap of `D` mil between turns. It grows with n, E and D; for
// E, D > 0 and n >= 1 it is defined.
double CalculInductance(int16_t n, double E, double D);
