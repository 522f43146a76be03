#pragma once

#include <string>

// A number written with at least `decimalesMin` and at most `decimalesMax`
// decimals (rounded half to even on the last one) and the system's decimal
// separator: the patterns "0.##" (0, 2), "0.0#" (1, 2), "0.###" (0, 3),
// "0.0##" (1, 3) and, without its leading zero, "###.0" (1, 1), whose 0.5
// reads ".5".
std::string TexteDecimal(double valeur, int decimalesMin, int decimalesMax, char separateur,
                         bool zeroEnTete = true);
