#pragma once

#include <cstdint>

// How one scroll bar of the board view and the drawn size of the board
// picture along that axis fit the work area at the screen scale. The bar's
// value is the board coordinate, in mil, at the left (top) edge of the view.
struct AjustementBarre {
    bool Active = false;
    int16_t Valeur = 0;
    int16_t Max = 0;
    int16_t GrandPas = 0;     // half the visible extent, mil
    int16_t TailleImage = 0;  // LargeurImage or HauteurImage, pixels
};

// The small step of both bars, mil.
inline constexpr int16_t PetitPasBarre = 40;

// `pixels`: the inner size of the board picture; `echelle`: EchelleEcran;
// `taille`: TailleX or TailleY; `valeur`: the bar's current value. When the
// whole work area fits, the bar is disabled at 0 and the picture is drawn at
// the work area's size; otherwise the bar runs over the part that does not fit
// and the picture is drawn one pixel beyond the view. A scale that is not a
// positive number counts as a work area of no extent.
AjustementBarre AjusterBarre(int pixels, float echelle, int16_t taille, int16_t valeur);
