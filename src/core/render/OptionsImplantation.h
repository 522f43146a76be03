#pragma once

#include <cstdint>

// The choices of a placement drawing. With ReglagesMenus the display settings
// come from the editor's own (ReglagesAffichage) and the scale from the
// editor's view, and Echelle, Rotation and PFlipY are written back here.
struct OptionsImplantation {
    bool ReglagesMenus = false;
    bool FondTransparent = true;  // component texts without background
    float TailleTexte = 8;        // component text size, 4 to 12
    bool TxtRef = true;
    bool TxtValeur = true;
    bool LayerCU1 = true;
    bool LayerCU2 = true;
    bool LayerSOL = true;
    bool LayerTXT = true;
    bool GrilleVisible = false;
    float Echelle = 0.12f;        // pixels per mil (printer pixels when printing)
    bool SolFace1 = true;         // bodies of face-1 components wanted
    bool SolFace2 = true;         // bodies of face-2 components wanted
    int16_t Rotation = 0;         // 0, 90, 180 or 270
    bool PFlipY = false;          // mirrored drawing: the view from face 2
    int16_t ModeCouleurImpr = 0;  // 0 screen colours, 1 colour print set, 2 black and white
    int16_t VueReelle = 0;        // 0 normal, 1 real view of face 1, 2 real view of face 2
};
