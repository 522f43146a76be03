#pragma once

#include <string>

// A single-precision number in the general format of the export: at most
// seven significant digits, "." whatever the user's settings, no point on a
// whole value, an exponent such as "E-07" for very small or very large
// magnitudes, and "0" for a negative zero.
std::string Formater(float x);
