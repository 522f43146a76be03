#pragma once

#include <string_view>

// The number a text starts with, read the way typed fields and file items are
// read: spaces, tabs and line feeds are dropped wherever they stand, then the
// longest leading number is taken (sign, digits, one decimal point, exponent,
// or "&H"/"&O" followed by hexadecimal or octal digits). `trouve` is false
// when the text does not start with a number; `valeur` is then 0. A number too
// large for a double reads as an infinity of its sign, one too small as 0.
// `simple` is the same number rounded once to single precision, as a Single
// field must take it (rounding through the double could differ).
struct NombreEnTete {
    double valeur = 0.0;
    float simple = 0.0f;
    bool trouve = false;
    // The number took the whole text, spaces, tabs and line feeds aside.
    bool complet = false;
};

NombreEnTete LireNombreEnTete(std::string_view texte);
