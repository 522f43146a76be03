#pragma once

#include <cstdint>

// A body primitive of a component type: Typ 0 to 7 selects the shape, which
// decides how TX, TY, TZ are used. (X, Y, Z) is the body's centre, Z its height
// above the board; angle turns it in the plane of the board.
struct Solide {
    int16_t Typ = 0;
    int16_t TX = 0;
    int16_t TY = 0;
    int16_t TZ = 0;
    int16_t X = 0;
    int16_t Y = 0;
    int16_t Z = 0;
    int16_t angle = 0;      // degrees
    int32_t Couleur3D = 0;  // RGB of the 3D view
};
