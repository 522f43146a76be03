#pragma once

#include <cstdint>

// A meander's connection layout fixes the parity of its number of legs:
// 1 "En diagonale" odd and at least 3, 2 "Du même côté" and 4 "Dans un
// angle" even and at least 2, 3 "Opposés au centre" any count of at least 2.

// True when the remainder of n by 2, taken with the sign of n, is below 0.1:
// every even n (and every negative one, which the macros never pass).
bool EstPair(int16_t n);

// The integer part of x (toward zero), lowered to a count the layout allows.
int16_t ArrondirBranchesInf(double x, int16_t Connexion);

// The integer part of x plus 1, raised to a count the layout allows.
int16_t ArrondirBranchesSup(double x, int16_t Connexion);
