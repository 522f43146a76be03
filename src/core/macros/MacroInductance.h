#pragma once

#include "core/macros/MessagesMacro.h"
#include "core/macros/ResultatMacro.h"

#include <cstdint>

// The inductor page's values as read from its fields.
struct EntreesInductance {
    double L = 0.0;    // target inductance, µH
    double Rmax = 0.0; // highest resistance, ohm
    double E = 0.0;    // smallest track width, mil or mm
    double D = 0.0;    // smallest gap between turns, mil or mm
    double CU = 0.0;   // copper thickness, µm
    bool Mm = false;   // E and D in mm
    int16_t Face = 1;
};

// The square spiral of at most 20 turns whose inductance comes closest to the
// target from below in 1-mil steps of gap and width while its resistance
// stays within Rmax: one track centred on (0, 0), or the error lines.
ResultatMacro MacroInductance(const EntreesInductance& entrees, const MessagesMacro& messages);
