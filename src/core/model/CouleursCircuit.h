#pragma once

#include "core/model/Couches.h"

#include <cstdint>

// The colour sets, by colour index (0 CU1, 1 CU2, 2 SOL, 3 TXT, 4 pads of
// through-hole components), and the single colours of the board picture.
// The defaults are those of a start without a settings file.
struct CouleursCircuit {
    JeuCouleurs CouleursNormal{CouleurRGB(0, 0, 0), CouleurRGB(0, 128, 255), CouleurRGB(255, 0, 0),
                               CouleurRGB(0, 200, 0), CouleurRGB(0, 0, 255)};
    JeuCouleurs CouleursSelection{CouleurRGB(128, 128, 128), CouleurRGB(128, 192, 255),
                                  CouleurRGB(255, 128, 128), CouleurRGB(128, 255, 128),
                                  CouleurRGB(128, 128, 255)};
    JeuCouleurs CouleursImprCouleur{CouleurRGB(196, 196, 196), CouleurRGB(128, 196, 255),
                                    CouleurRGB(255, 0, 0), CouleurRGB(0, 255, 0),
                                    CouleurRGB(162, 196, 225)};
    JeuCouleurs CouleursImprNB{CouleurRGB(196, 196, 196), CouleurRGB(128, 128, 128), CouleurRGB(0, 0, 0),
                               CouleurRGB(0, 0, 0), CouleurRGB(162, 162, 162)};

    int32_t CouleurFond = CouleurRGB(255, 255, 255);     // board, and background of the picture
    int32_t CouleurBord = CouleurRGB(200, 0, 255);       // board outline
    int32_t CouleurMarges = CouleurRGB(250, 245, 255);   // margin area
    int32_t CouleurHorsZone = CouleurRGB(0, 0, 0);       // picture beyond the work area
    int32_t CouleurGrille = CouleurRGB(0, 0, 0);         // dot grid
    int32_t CouleurTexteLayers = CouleurRGB(255, 255, 255);  // text of the layer labels
};
