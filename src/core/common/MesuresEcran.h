#pragma once

#include "core/common/RectangleTwips.h"

// What the screen reports, in twips: its whole size, the desktop work area
// (the screen less the panels and task bars) and how many twips make one
// pixel along each axis.
struct MesuresEcran {
    double LargeurEcran = 0;
    double HauteurEcran = 0;
    RectangleTwips SurfaceUtile;
    double TwipsParPixelX = 15;
    double TwipsParPixelY = 15;
};
