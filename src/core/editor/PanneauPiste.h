#pragma once

#include <cstdint>
#include <string>

// What the track panel holds for the track being drawn, as the main window
// hands it over from its controls.
struct PanneauPiste {
    std::string MP_Largeur = "50";  // read with LireLargeurPiste: 9 to 1000 mil
    int16_t MP_Face = 0;            // list index: 0 CU1, 1 CU2
};
