#pragma once

#include <cstdint>

// The view parameters of the board: scales, grid, grid origin, pick tolerance,
// drawn picture size. The defaults are those of a start without a settings
// file.
struct VueCircuit {
    float EchelleBase = static_cast<float>(12.0 / 100.0);  // pixels per mil at zoom 1
    // Always EchelleBase times the zoom factor (1, 2, 5 or 10) of the checked
    // zoom entry.
    float EchelleEcran = EchelleBase;

    float PasGrille = 50;        // snapping step, mil: the checked grid entry
    float PasGrillePerso = 100;  // custom grid step, mil
    float PasGrilleAff = 100;    // step of the displayed dot grid, mil

    // Grid origin, mil; not stored in documents.
    int16_t OrigineX = 400;
    int16_t OrigineY = 400;

    int16_t ToleranceSelection = 50;  // pick tolerance, mil: 0, 10, 50 or 100

    // The board point, mil, at the board picture's top-left corner: the scroll
    // offset, which the scroll bars show.
    int16_t BarreX = 0;
    int16_t BarreY = 0;

    // Drawn size of the board picture, pixels; set when the main window sizes
    // its picture.
    int16_t LargeurImage = 0;
    int16_t HauteurImage = 0;

    // No floating (rubber-band) object is drawn on the board picture.
    bool ImageFraiche = true;

    // A print or an image of the board is being made. Its loop hands control
    // to the event loop between bands, so editing waits until it is done.
    bool DessinEnCours = false;

    // Pen style of the bodies and leads seen through the board: 2, dotted.
    int16_t StyleFaceCachee = 2;
};
