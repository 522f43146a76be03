#pragma once

#include <string>

// A number in the general format with up to 15 significant digits, the
// system's decimal separator and no group separator, so that what a window
// writes into a field reads back as the value written (63 mil in millimetres
// is "1.6002", not the shortest text of the double). Large and small numbers
// take an exponent ("1e+20").
std::string TexteGeneral(double valeur, char separateur);
