#pragma once

#include <cstdint>
#include <string>

// What the pointer panel holds for the object being dragged, as the main
// window hands it over from its controls; the drags read it at every move.
struct PanneauPointeur {
    std::string MR_Ref;
    std::string MR_Valeur;
    std::string MR_Largeur = "50";  // read with LireLargeurPiste
    std::string MR_Angle = "0";
    int16_t MR_Face = 0;            // list index; the face is index + 1
    int16_t MR_CoefPast = 1000;     // the coefficient box's Tag, per mille
};
