#pragma once

#include "core/common/RectangleTwips.h"

#include <cstdint>

// A window as placement sees it: its outer rectangle, whether the user may
// size it, and whether it is in the normal state (neither minimised nor
// maximised).
struct FenetreAPlacer {
    RectangleTwips Rectangle;
    bool Redimensionnable = false;
    bool EtatNormal = true;
};

// Where a window goes inside the effective area `espace` (all in twips), or
// its own rectangle when it stays where it is:
// - a window that is minimised or maximised does not move;
// - a sizable window: mode 3 takes the given width and height when positive
//   and centres; modes 5, 6 and 7 dock beside a window of w x h at the area's
//   top-left corner (5 at its right, 6 below-right, 7 below it, as wide as h),
//   only when the area exceeds w and h by more than 1000; any other mode fills
//   the area;
// - a fixed window keeps its size: mode 1 top-left corner, mode 2 bottom-right
//   corner, any other mode centred;
// - whatever the mode, a window that moves never starts above or left of the
//   area.
RectangleTwips CalculerPlacement(const FenetreAPlacer& fenetre, int16_t mode, double w, double h,
                                 const RectangleTwips& espace);
