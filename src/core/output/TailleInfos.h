#pragma once

#include <string>
#include <string_view>

// The font size text of the information sheet, read as typed fields are (the
// leading number, 0 without one). Bounded: "2" below 2, "100" above 100, else
// the text unchanged.
std::string BornerTaille(std::string_view texte);
// The "-" and "+" buttons: the size rounded half to even, kept within 2 to 100.
std::string TailleMoins(std::string_view texte);
std::string TaillePlus(std::string_view texte);
