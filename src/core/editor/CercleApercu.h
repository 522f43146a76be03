#pragma once

#include <cstdint>

// A filled circle of the coefficient preview.
struct CercleApercu {
    double X = 0;  // centre, pixels of the preview picture
    double Y = 0;
    double Rayon = 0;
    uint32_t Couleur = 0;  // RGB
};
