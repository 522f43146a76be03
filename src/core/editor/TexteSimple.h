#pragma once

#include <string>

// A single-precision value in the general format: the shortest text that
// reads back as the same float, with the system's decimal separator, so that
// a step of 2.54 mm shows "2.54" and not the digits of the nearest double.
std::string TexteSimple(float valeur, char separateur);
