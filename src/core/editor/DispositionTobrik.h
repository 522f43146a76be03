#pragma once

#include "core/common/RectangleTwips.h"

#include <array>
#include <optional>

// The places of the main window's controls, in twips inside its client area
// (below the menu bar). The window is designed for a client area of
// LargeurConception x HauteurConception; the controls that grow take the
// growth of the client area over that size, the others keep their places.
struct DispositionTobrik {
    static constexpr double LargeurConception = 9345;
    static constexpr double HauteurConception = 6045;

    std::array<RectangleTwips, 4> ImModeSouris;  // the four mode buttons
    RectangleTwips Params;                       // the status-label bar
    RectangleTwips LabelZoom;                    // the labels, inside Params
    RectangleTwips LabelGrille;
    std::array<RectangleTwips, 4> LabelLayer;
    RectangleTwips LabelPosition;
    RectangleTwips OptionsMode;  // every side panel, one shown at a time
    RectangleTwips ImagePCB;
    RectangleTwips BarreY;
    RectangleTwips BarreX;
};

// The design layout: every control at its design place and size.
DispositionTobrik DispositionConception();

// The layout of a client area of that size, or nothing when it is narrower
// or lower than the design: a smaller window keeps its last layout.
// `largeurPanneaux` is the width the side panels' contents need: panels that
// need more than their design width take it, and the board picture and its
// horizontal bar start that much further right (never more than they have).
std::optional<DispositionTobrik> DisposerTobrik(double largeur, double hauteur, double largeurPanneaux);
