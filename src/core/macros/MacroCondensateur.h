#pragma once

#include "core/macros/MessagesMacro.h"
#include "core/macros/ResultatMacro.h"

#include <cstdint>

// The capacitor page's choices and the values read from its fields.
struct EntreesCondensateur {
    int16_t Epaisseur = 1;     // 1 standard 1.6 mm, 2 chip card 0.8 mm, 3 typed
    double EpaisseurAutre = 0; // the typed thickness, in the page's unit
    int16_t Permittivite = 1;  // 1 epoxy (5), 2 teflon (2.1), 3 typed
    double PermittiviteAutre = 0;
    double C = 0.0;             // capacitance, pF
    bool LargeurDonnee = true;  // the width X given, else the ratio X / Y
    double X = 0.0;             // the given width, in the page's unit
    double Rapport = 0.0;       // the given ratio X / Y
    bool Mm = false;
};

// Two equal plates facing each other through the board, one per copper face,
// each a wide track sweeping its rectangle centred on (0, 0): the face-1 plate
// first, then the face-2 plate; or the error lines.
ResultatMacro MacroCondensateur(const EntreesCondensateur& entrees, const MessagesMacro& messages);
