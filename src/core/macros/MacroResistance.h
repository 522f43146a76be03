#pragma once

#include "core/macros/MessagesMacro.h"
#include "core/macros/ResultatMacro.h"

#include <cstdint>

// The resistor page's values as read from its fields and options.
struct EntreesResistance {
    double R = 0.0;  // target resistance, ohm
    double E = 0.0;  // track width (the least one in calculation mode 1), mil or mm
    double D = 0.0;  // smallest gap between legs, mil or mm
    double TX = 0.0; // mode 1: overall size across the legs, mil or mm
    double TY = 0.0; // mode 1: overall size along the legs, mil or mm
    double q = 0.0;  // mode 2: the ratio TX / TY
    double CU = 0.0; // copper thickness, µm
    bool Mm = false;
    int16_t Calcul = 1;    // 1 size given, width chosen; 2 width and ratio given, size chosen
    int16_t Connexion = 1; // connection layout, 1 to 4
    int16_t Face = 1;
    int16_t TailleX = 0; // the work area, mil
    int16_t TailleY = 0;
};

// A meander of parallel legs whose length and width give the target
// resistance: one track in the rectangle (0, 0) to (TX, TY), or the error
// lines.
ResultatMacro MacroResistance(const EntreesResistance& entrees, const MessagesMacro& messages);
