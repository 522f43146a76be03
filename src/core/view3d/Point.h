#pragma once

#include <cstdint>

// One vertex of a volume of the 3D scene. The reference position is relative
// to its volume's reference position and changes only while a scene is built;
// every drawing rewrites the working position, the picture position and the
// status.
struct Point {
    // What the projection found for the point.
    static constexpr int16_t Visible = 0;
    static constexpr int16_t HorsImage = 1;    // in front of the screen, outside the picture
    static constexpr int16_t DevantEcran = 2;  // not beyond the screen plane
    static constexpr int16_t Echec = 3;        // the projection failed

    float vrai_X = 0, vrai_Y = 0, vrai_Z = 0;
    float X = 0, Y = 0, Z = 0;
    int16_t XE = 0, YE = 0;
    int16_t Status = 0;

    void Init3D(float X3D, float Y3D, float Z3D)
    {
        vrai_X = X3D;
        vrai_Y = Y3D;
        vrai_Z = Z3D;
    }
};
