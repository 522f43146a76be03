#pragma once

#include <cstdint>
#include <string>

// What the place-component panel holds for the next component, as the main
// window hands it over from its controls. Placing writes back MC_Angle (a
// right-button turn) and MC_Ref (automatic numbering).
struct PanneauComposant {
    std::string MC_Ref = "Référence";
    std::string MC_Valeur = "Valeur";
    std::string MC_Angle = "0";  // read with LireAngle
    int16_t MC_Face = 0;         // list index; the face is index + 1
    int16_t MC_CoefPast = 1000;  // the coefficient box's Tag, per mille
};
